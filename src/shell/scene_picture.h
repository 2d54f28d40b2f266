#pragma once

#include <QImage>

#include "bench/bench_state.h"
#include "bench/exercise.h"
#include "drawing/draw_picture.h"

class QWidget;

namespace optica {

class QtWindowServices;

// The scene as a picture for a worksheet: the client area as `bench` shows it,
// drawn through its own window services, on white paper, at PictureRatio and
// without the hint about the mouse; during a prediction not yet checked, a
// worksheet, without the image and the marker. Its resolution makes it paste
// at the bench's size on the screen. The bench state and the widget are left
// as they are.
QImage ScenePicture(const BenchState& state, const Exercise& exercise, QtWindowServices& services,
                    const QWidget& bench);

}  // namespace optica
