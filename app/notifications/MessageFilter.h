#pragma once

#include <QObject>
#include <QSet>
#include <QString>

// Which notices a place in the views wants: a notice passes when one of its tags is included and none is
// excluded. An empty include set passes nothing. GUI thread only.
class MessageFilter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QSet<QString> include READ include WRITE setInclude NOTIFY includeChanged)
    Q_PROPERTY(QSet<QString> exclude READ exclude WRITE setExclude NOTIFY excludeChanged)

public:
    explicit MessageFilter(QObject* parent = nullptr);

    const QSet<QString>& include() const { return mInclude; }
    void setInclude(const QSet<QString>& includeTags);
    const QSet<QString>& exclude() const { return mExclude; }
    void setExclude(const QSet<QString>& excludeTags);

    bool check(const QString& tag) const;
    bool check(const QSet<QString>& tags) const;

signals:
    void includeChanged(const QSet<QString>& includeTags);
    void excludeChanged(const QSet<QString>& excludeTags);
    // After every change of either set.
    void tagsChanged();

private:
    QSet<QString> mInclude;
    QSet<QString> mExclude;
};
