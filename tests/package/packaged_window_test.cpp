// The program as the package installs it: unpacked with dpkg-deb, started on a
// private X server, it shows its window with its caption, its window class and
// its own icon.
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "x_session.h"

namespace optica::e2e {
namespace {

TEST(PackagedOptica, ShowsItsWindowWithItsCaptionClassAndIcon)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const RunResult unpacked =
        e2e::Run(QProcessEnvironment::systemEnvironment(), QStringLiteral("dpkg-deb"),
                 {QStringLiteral("-x"), QStringLiteral(OPTICA_DEB), root.path()});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err.toStdString();

    VirtualDisplay display;
    ASSERT_EQ(display.Start(), "");
    OpticaSession optica(display, root.filePath(QStringLiteral("usr/bin/optica")));
    ASSERT_EQ(optica.Launch(), "") << optica.ErrorOutput().toStdString();

    QProcessEnvironment env = display.Environment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const RunResult properties =
        e2e::Run(env, QStringLiteral("xprop"),
                 {QStringLiteral("-id"), optica.WindowId(), QStringLiteral("-notype"),
                  QStringLiteral("_NET_WM_NAME"), QStringLiteral("WM_CLASS"),
                  QStringLiteral("_NET_WM_ICON")});
    ASSERT_EQ(properties.exitCode, 0) << properties.err.toStdString();
    const QString text = QString::fromUtf8(properties.out);
    const QString expected[] = {
        QString::fromUtf8("_NET_WM_NAME = \"Òptica geomètrica - Lent convergent\"\n"),
        // The desktop entry's StartupWMClass.
        QStringLiteral("WM_CLASS = \"optica\", \"optica\"\n"),
        // The icon compiled into the program: nothing of it is installed here.
        QStringLiteral("Icon (16 x 16)"),
        QStringLiteral("Icon (32 x 32)"),
        QStringLiteral("Icon (48 x 48)"),
    };
    for (const QString& property : expected) {
        EXPECT_TRUE(text.contains(property)) << "no " << property.toStdString() << " in\n"
                                             << text.left(400).toStdString();
    }
}

}  // namespace
}  // namespace optica::e2e
