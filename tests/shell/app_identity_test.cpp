#include <gtest/gtest.h>
#include <QAccessible>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include "shell/app_identity.h"
#include "shell/bench_view.h"
#include "shell/form1.h"

namespace optica {
namespace {

TEST(AppIdentity, EveryRenderingOfTheIconIsCompiledInAtItsSize)
{
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage rendering(QStringLiteral(":/icons/optica-%1.png").arg(size));
        EXPECT_EQ(rendering.size(), QSize(size, size));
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

TEST(AppIdentity, ScreenReadersHearTheBenchNamedAndDescribedInCatalan)
{
    Form1 form;
    QAccessibleInterface* bench = QAccessible::queryAccessibleInterface(&form.benchView());
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->text(QAccessible::Name), QString::fromUtf8("Banc òptic"));
    EXPECT_TRUE(bench->text(QAccessible::Description)
                    .startsWith(QString::fromUtf8("Diagrama de raigs d'una lent convergent.")))
        << bench->text(QAccessible::Description).toStdString();
}

}  // namespace
}  // namespace optica
