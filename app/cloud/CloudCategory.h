/*
 * Gives each browser category a fixed number and registers the names with Qt's meta-object system,
 * for lookup at run time.
 */
#pragma once

#include <QObject>

// The categories of the views' cloud browser.
class CloudCategory : public QObject
{
    Q_OBJECT

public:
    enum Category
    {
        MyDownloads = 0,
        MyUploads = 1,
        Featured = 2,
        Artist = 3,
        Popular = 4,
        Genres = 5,
        Recent = 6,
        Following = 7,
        Undefined = 8,
    };
    Q_ENUM(Category)

    using QObject::QObject;
};
