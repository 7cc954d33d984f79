// The tooltips of the automobile wizard's edits and result fields.
#pragma once

class TfmAuto;

void KeepAutoTooltips(TfmAuto& wizard);
