#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace zorv::test {

// A second connection to the device's file, as another process would open it.
class SecondConnection
{
public:
    explicit SecondConnection(const std::filesystem::path& file)
    {
        EXPECT_EQ(sqlite3_open_v2(file.string().c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX,
                                  nullptr),
                  SQLITE_OK);
    }
    ~SecondConnection() { sqlite3_close(mDb); }
    SecondConnection(const SecondConnection&) = delete;
    SecondConnection& operator=(const SecondConnection&) = delete;

    void execute(const std::string& sql)
    {
        EXPECT_EQ(sqlite3_exec(mDb, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(mDb);
    }

    // The rows of a query, each as its columns joined by '|', one row to a line.
    std::string rows(const std::string& sql)
    {
        std::string text;
        const auto append = [](void* out, int columns, char** values, char**) {
            auto& lines = *static_cast<std::string*>(out);
            for (int i = 0; i < columns; ++i) {
                lines += values[i] == nullptr ? "NULL" : values[i];
                lines += i + 1 < columns ? "|" : "\n";
            }
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(mDb, sql.c_str(), append, &text, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(mDb);
        return text;
    }

    // Every row of the three tables, in a fixed order.
    std::string contents()
    {
        return rows("SELECT 'preset', id, slot, displayName, createdAt, isEmpty FROM UserPresets ORDER BY "
                    "id;") +
               rows("SELECT 'favorite', id, presetId, slot FROM FavoritePresets ORDER BY id;") +
               rows("SELECT 'current', presetId, name, isDirty, tabType FROM CurrentPreset;");
    }

private:
    sqlite3* mDb = nullptr;
};

} // namespace zorv::test
