#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include "shell/app_identity.h"
#include "shell/form1.h"

namespace optica {
namespace {

// Window frames, task bars and task switchers ask for these sizes (16 to 48,
// and 64 on scaled screens): each must be the icon's own rendering at that
// size, drawn for it, not another size scaled.
TEST(AppIdentity, WindowIconIsTheRenderingOfEachSizeAFrameShows)
{
    const Form1 form;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        SCOPED_TRACE(size);
        const QImage rendering(QStringLiteral(OPTICA_ICONS_DIR "/optica-%1.png").arg(size));
        ASSERT_EQ(rendering.size(), QSize(size, size));
        // Premultiplied, as a pixmap holds it: a transparent pixel's colour is not seen.
        const QImage shown = form.windowIcon().pixmap(size, size).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  rendering.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

TEST(AppIdentity, WindowCarriesTheIconWithoutAnInstalledTheme)
{
    const Form1 form;
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_FALSE(form.windowIcon().pixmap(16, 16).isNull());
}

TEST(AppIdentity, ApplicationNamesItselfToTheDesktop)
{
    SetApplicationIdentity();
    // The desktop entry, the icon and the AppStream file are all named by this id.
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(OPTICA_APP_ID));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("optica"));
    // Window titles end with the display name, so the platform leaves them as they are.
    EXPECT_TRUE(Form1::Caption().endsWith(QGuiApplication::applicationDisplayName()));
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
}

}  // namespace
}  // namespace optica
