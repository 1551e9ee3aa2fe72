// The SQLite file, and parameterised statements on it. One thread at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "server/calendar.hpp"

namespace server {

// Whether a statement failed for want of room on the disk.
bool diskFull(const SQLite::Exception& error);

// The columns of one result row, taken from left to right.
class Row {
public:
    explicit Row(SQLite::Statement& statement) : statement_(statement) {}

    template <typename T>
    T next() {
        const SQLite::Column column = statement_.getColumn(index_++);
        if constexpr (std::is_same_v<T, std::string>) {
            return column.getString();
        } else if constexpr (std::is_same_v<T, Time>) {
            return Time(std::chrono::seconds(column.getInt64()));
        } else {
            return static_cast<T>(column.getInt64());
        }
    }

private:
    SQLite::Statement& statement_;
    int index_ = 0;
};

class Database {
public:
    // Creates the folder, the file and the tables where they are missing. Throws if it cannot. Past
    // mostBytes, if it is not 0, the file is as full as a full disk.
    explicit Database(const std::filesystem::path& folder, std::size_t mostBytes = 0);

    // The rows that have changed since it opened.
    int changes() const { return connection_.getTotalChanges(); }

    // Rolls back unless it is committed.
    SQLite::Transaction begin() { return SQLite::Transaction(connection_); }

    // Returns how many rows changed.
    template <typename... Values>
    int run(const std::string& sql, const Values&... values) {
        return prepare(sql, values...).exec();
    }

    template <typename Read, typename... Values>
    auto rows(Read read, const std::string& sql, const Values&... values) {
        SQLite::Statement statement = prepare(sql, values...);
        std::vector<std::invoke_result_t<Read, Row>> result;
        while (statement.executeStep()) result.push_back(read(Row(statement)));
        return result;
    }

    template <typename Read, typename... Values>
    auto row(Read read, const std::string& sql, const Values&... values) {
        auto found = rows(read, sql, values...);
        return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
    }

    // The first column of the first row.
    template <typename T, typename... Values>
    std::optional<T> value(const std::string& sql, const Values&... values) {
        return row([](Row row) { return row.next<T>(); }, sql, values...);
    }

    template <typename... Values>
    bool any(const std::string& sql, const Values&... values) {
        return prepare(sql, values...).executeStep();
    }

private:
    template <typename T>
    static auto bindable(const T& value) {
        if constexpr (std::is_same_v<T, Time>) {
            return unixSeconds(value);
        } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            return static_cast<std::int64_t>(value);
        } else {
            return std::string(value);
        }
    }

    template <typename... Values>
    SQLite::Statement prepare(const std::string& sql, const Values&... values) {
        SQLite::Statement statement(connection_, sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, bindable(values)), ...);
        return statement;
    }

    SQLite::Database connection_;
};

}  // namespace server
