#pragma once

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>

// Tells the views the pixel size of the resource bundles' images, read from the image headers and kept for
// the life of the object, so that cabinet pictures can be laid out before they are loaded. GUI thread only.
class ImageHelper : public QObject
{
    Q_OBJECT

public:
    static const QString kReferenceCabinetImagePath;
    static const QString kReferenceCabinetHardwareImagePath;
    static const QString kWidestCabinetImagePath;

    explicit ImageHelper(QObject* parent = nullptr);

    // Takes a resource address (qrc:/name) or a resource or file path (:/name); the name may leave out
    // the image format's suffix. (0, 0) for an empty path, (-1, -1) for an image that cannot be read.
    Q_INVOKABLE QSize getImageSize(QString path);
    Q_INVOKABLE QSize getDualCabReferenceImageSize(bool useHardwareAsset = false);
    Q_INVOKABLE QSize getWidestCabImageSize();

private:
    QHash<QString, QSize> mImageSizes;
};
