// The drawing helpers every graph window shares.
#pragma once

#include "graphs/canvas.h"
#include "graphs/graph_axis.h"
#include "graphs/graph_marks.h"
#include "graphs/pixmap_aa.h"
