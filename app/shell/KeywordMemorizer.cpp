/*
 * Ties the memorised state to the current keyword: changing the keyword also announces whether the
 * new one is in the shared set.
 */
#include "shell/KeywordMemorizer.h"

KeywordMemorizer::KeywordMemorizer(QObject* parent) : QObject(parent)
{
    connect(
        this, &KeywordMemorizer::keywordChanged, this,
        [this](const QString& keyword) { emit memorizedChanged(mKeywords.count(keyword) > 0); },
        Qt::DirectConnection);
}

QString KeywordMemorizer::keyword() const
{
    return mKeyword;
}

void KeywordMemorizer::setKeyword(const QString& keyword)
{
    if (keyword == mKeyword) {
        return;
    }
    mKeyword = keyword;
    emit keywordChanged(mKeyword);
}

bool KeywordMemorizer::memorized() const
{
    return mKeywords.count(mKeyword) > 0;
}

void KeywordMemorizer::memorize()
{
    // The insertion reports whether the keyword was new, so memorising it again sends no signal.
    if (mKeywords.insert(mKeyword).second) {
        emit memorizedChanged(true);
    }
}
