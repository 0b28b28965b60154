#pragma once

#include "footswitches/AbstractFootswitchFunction.h"
#include "footswitches/FootswitchFunctionsList.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

// The connections of a footswitch's on-screen output to its assignments list and to whichever function is
// first in that list now. GUI thread only.
class FirstFunctionLinks
{
public:
    using Connections = std::vector<QMetaObject::Connection>;
    using Link = std::function<void(AbstractFootswitchFunction& first, Connections& connections)>;

    FirstFunctionLinks() = default;
    FirstFunctionLinks(const FirstFunctionLinks&) = delete;
    FirstFunctionLinks& operator=(const FirstFunctionLinks&) = delete;

    // Drops every connection; then, with a list, runs `listChanged` in `context` after every reset or edit of
    // the list, since either may put another function first.
    void followList(FootswitchFunctionsList* list, QObject* context,
                    const std::function<void()>& listChanged);
    // Unless `first` is the function already linked, drops the connections to the one before and lets `link`
    // make those to `first`.
    void linkFirst(AbstractFootswitchFunction* first, const Link& link);
    // Drops every connection.
    void drop();

private:
    Connections mList;
    Connections mFunction;
    QPointer<AbstractFootswitchFunction> mLinked;
};
