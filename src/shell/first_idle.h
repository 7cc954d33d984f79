// Start-up measurement: with TRACAUTO_QUIT_AT_IDLE set, the program ends at
// its first idle moment, so that a benchmark can time its start from outside.
#pragma once

class QWidget;

// When the switch is set: quits the event loop the first time it is about to
// wait with `window` painted. Call before the event loop starts.
void QuitAtFirstIdleWhenAsked(QWidget* window);
