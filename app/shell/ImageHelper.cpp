#include "shell/ImageHelper.h"

#include <QImageReader>

const QString ImageHelper::kReferenceCabinetImagePath =
    QStringLiteral("qrc:/vexaapp-assets/cab_4x12_british_quorra");
const QString ImageHelper::kReferenceCabinetHardwareImagePath =
    QStringLiteral("qrc:/vexaapp-assets/cab_4x12_british_quorra_parallel");
const QString ImageHelper::kWidestCabinetImagePath = QStringLiteral("qrc:/vexaapp-assets/cab_2x12_tl30");

ImageHelper::ImageHelper(QObject* parent) : QObject(parent) {}

QSize ImageHelper::getImageSize(QString path)
{
    if (path.isEmpty()) {
        return QSize(0, 0);
    }
    // qrc:/name is the views' address of the resource path :/name.
    path.remove(QStringLiteral("qrc"));
    const auto cached = mImageSizes.constFind(path);
    if (cached != mImageSizes.constEnd()) {
        return cached.value();
    }
    // The reader finds an extension-less name by trying its formats' suffixes, and reads only the header.
    QImageReader reader(path);
    const QSize size = reader.canRead() ? reader.size() : QSize();
    if (!size.isValid()) {
        // Not cached: the bundle holding the image may be registered later.
        return QSize(-1, -1);
    }
    mImageSizes.insert(path, size);
    return size;
}

QSize ImageHelper::getDualCabReferenceImageSize(bool useHardwareAsset)
{
    return getImageSize(useHardwareAsset ? kReferenceCabinetHardwareImagePath : kReferenceCabinetImagePath);
}

QSize ImageHelper::getWidestCabImageSize()
{
    return getImageSize(kWidestCabinetImagePath);
}
