/*
 * Stores the position and asset of one image, each before its signal goes out, so slots read the
 * new value.
 */
#include "signal-chain/NodeElement.h"

NodeElement::NodeElement(QObject* parent) : QObject(parent) {}

void NodeElement::reset(const QPoint& position, const QString& asset)
{
    // Set even if both values are unchanged: an element placed at (0, 0) counts too.
    mInitialized = true;
    if (mPosition != position) {
        mPosition = position;
        emit positionChanged(mPosition);
    }
    changeAsset(asset);
}

void NodeElement::changeAsset(const QString& asset)
{
    if (mAsset != asset) {
        mAsset = asset;
        emit assetChanged(mAsset);
    }
}

bool NodeElement::isInitialized() const
{
    return mInitialized;
}

QPoint NodeElement::position() const
{
    return mPosition;
}

QString NodeElement::asset() const
{
    return mAsset;
}
