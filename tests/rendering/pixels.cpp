/*
 * Shows the program's window once, paints its bench view into 32-bit images and measures those
 * images by exact colour name. The region helpers first clip their box to the image and then ask
 * At about each pixel, so coordinates are device pixels even when the image carries a ratio.
 * Painting reads the bench state at that moment, so a test changes the state first and grabs
 * afterwards.
 */
#include "pixels.h"

#include <QPainter>
#include <QPalette>
#include <QTest>
#include <stdexcept>

#include "shell/bench_view.h"

namespace optica::test {

ShownWindow::ShownWindow() : form_(std::make_unique<Form1>())
{
    form_->show();
    // show() only requests the window; without the wait, a test could paint before it is up.
    if (!QTest::qWaitForWindowExposed(form_.get())) {
        throw std::runtime_error("the window was never exposed");
    }
}

ShownWindow::~ShownWindow() = default;

QImage ShownWindow::Grab()
{
    // Same format as Render, since QImage equality also compares formats.
    return form_->benchView().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage ShownWindow::Render(qreal ratio)
{
    const QSize size = form_->benchView().size();
    // At 1.5, 563 client columns make 844.5, rounded to 845, so the last column is half covered.
    QImage image(qRound(size.width() * ratio), qRound(size.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // At a fractional ratio the last device column and row lie only partly
    // inside the client area; whatever the paint leaves there stays magenta.
    image.fill(Qt::magenta);
    RenderOver(image);
    return image;
}

void ShownWindow::RenderOver(QImage& image)
{
    // No background fill from Qt: only the widget's own paint touches the image.
    form_->benchView().render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
}

std::string ShownWindow::Background()
{
    return form_->benchView().palette().color(QPalette::Window).name().toStdString();
}

std::string At(const QImage& image, int x, int y)
{
    if (!image.valid(x, y)) {
        return "outside";
    }
    return QColor(image.pixel(x, y)).name().toStdString();
}

int Count(const QImage& image, const QRect& box, const std::string& colour)
{
    int n = 0;
    const QRect clipped = box.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            n += At(image, x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

int CountNot(const QImage& image, const QRect& box, const std::string& background)
{
    const QRect clipped = box.intersected(image.rect());
    // Clipping first keeps positions outside the image from counting as different.
    return clipped.width() * clipped.height() - Count(image, clipped, background);
}

QRect Extent(const QImage& image, const QRect& box, const std::string& colour)
{
    QRect extent;
    const QRect clipped = box.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (At(image, x, y) == colour) {
                // Uniting with the initial null rectangle yields the pixel's own; (3, 5) then (7,
                // 6) give 5 by 2.
                extent = extent.united(QRect(x, y, 1, 1));
            }
        }
    }
    return extent;
}

bool Near(const QImage& image, int x, int y, const std::string& colour, int radius)
{
    // A square, so radius 1 checks 3 by 3 pixels, diagonals included.
    return Count(image, QRect(x - radius, y - radius, 2 * radius + 1, 2 * radius + 1), colour) > 0;
}

}  // namespace optica::test
