#include <gtest/gtest.h>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <algorithm>
#include <vector>

#include "shell/app_identity.h"
#include "shell/form1.h"

namespace optica {
namespace {

TEST(AppIdentity, OnlyTheWindowSizesOfTheIconAreCompiledInEachAtItsSize)
{
    const std::vector<int> window{OPTICA_WINDOW_ICON_SIZES};
    const QList<QSize> inIcon = AppIcon().availableSizes();
    EXPECT_EQ(inIcon.size(), qsizetype(window.size()));
    for (const int size : {OPTICA_ICON_SIZES}) {
        SCOPED_TRACE(size);
        const QString path = QStringLiteral(":/icons/optica-%1.png").arg(size);
        if (std::find(window.begin(), window.end(), size) == window.end()) {
            // Docks and menus take the large renderings from the installed theme.
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        EXPECT_EQ(QImage(path).size(), QSize(size, size));
        EXPECT_TRUE(inIcon.contains(QSize(size, size)));
    }
    EXPECT_EQ(window.back(), 64);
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
