/*
 * Decides from the kind of application, an attribute and the platform plugin's name whether file
 * dialogs can be offered.
 */
#include "shell/NativeDialogs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

bool platformOffersFileDialogs()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return false;
    }
    // Tested before the attribute, because a widgets application can show Qt's own dialogs without
    // native ones. The check by class name needs no widgets header.
    if (application->inherits("QApplication")) {
        return true;
    }
    if (QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs)) {
        return false;
    }
    static const QStringList kWithoutDesktop = {QStringLiteral("offscreen"), QStringLiteral("minimal"),
                                                QStringLiteral("minimalegl"), QStringLiteral("vnc"),
                                                QStringLiteral("linuxfb"), QStringLiteral("eglfs"),
                                                QStringLiteral("webgl")};
    // These platforms qualify only when the environment names a platform theme.
    if (kWithoutDesktop.contains(QGuiApplication::platformName())) {
        return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME");
    }
    return true;
}
