#pragma once

#include <QObject>
#include <QString>

#include <set>

// Remembers, for the life of the process, which keywords have been marked as seen. All instances share one
// set; an instance tells only its own listeners when it memorises a keyword. GUI thread only.
class KeywordMemorizer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString keyword READ keyword WRITE setKeyword NOTIFY keywordChanged)
    Q_PROPERTY(bool memorized READ memorized NOTIFY memorizedChanged)

public:
    explicit KeywordMemorizer(QObject* parent = nullptr);

    QString keyword() const;
    void setKeyword(const QString& keyword);

    // Looked up at every read.
    bool memorized() const;

    Q_INVOKABLE void memorize();

signals:
    void keywordChanged(QString keyword);
    void memorizedChanged(bool memorized);

private:
    // Ordered by UTF-16 code units, case-sensitively; never cleared.
    inline static std::set<QString> mKeywords;

    QString mKeyword;
};
