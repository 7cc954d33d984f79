// The tooltips of the tractor wizard's edits and result fields.
#pragma once

class TfmTrac;

void KeepTracTooltips(TfmTrac& wizard);
