/*
 * Makes rendering independent of the caller's desktop settings, in two steps because Qt reads the
 * environment while QApplication is constructed.
 */
#include "pinned_qt.h"

#include <QApplication>
#include <QByteArray>
#include <QStyle>
#include <QStyleFactory>

namespace optica::screenshots {

void PinQtEnvironment(double pixelRatio)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every digit: a ratio such as 1080 / 343 must reach Qt as the same number.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(pixelRatio, 'g', 17));
    // Inherited from the caller's shell, these could alter the scale, fonts or style.
    for (const char* name :
         {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
          "QT_USE_PHYSICAL_DPI", "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY"}) {
        qunsetenv(name);
    }
}

void PinQtLook()
{
    QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    // The application takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
}

}  // namespace optica::screenshots
