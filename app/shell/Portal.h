#pragma once

#include <QObject>

class QQuickView;

// The views' entry to UI automation, which this build carries switched off: every operation only writes
// its signature to the Server log.
class Portal : public QObject
{
    Q_OBJECT

public:
    // The view is not kept.
    explicit Portal(QQuickView* view);
    ~Portal() override;

    Q_INVOKABLE void init();
    // The object is not kept.
    Q_INVOKABLE void setRoot(QObject* qmlRootObject);
    Q_INVOKABLE void shutdown();
    Q_INVOKABLE void start();
};

// The automation server's entry points, switched off like the portal.
void RunServer(Portal* portal);
bool postAppEvent();
void processChild(QObject* object);
