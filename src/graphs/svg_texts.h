// An SVG picture whose texts read whole in any viewer: each text names
// fallback families after ours and keeps, through its textLength, the width
// it has in our font, so that a viewer without Tahoma neither runs a
// caption past the picture's edge nor into its neighbour.
#pragma once

#include <QByteArray>

// The picture as QSvgGenerator wrote it, its texts made portable; the bytes
// as they were when they are no SVG that can be read.
QByteArray WithPortableTexts(const QByteArray& svg);
