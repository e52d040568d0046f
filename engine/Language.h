#pragma once

#include <QString>

namespace vorlix::engine {

// Category numbers of recognition languages.
namespace category {
constexpr int Core = 0;
constexpr int Additional = 1;
constexpr int Constructed = 2;
constexpr int Formal = 3;
} // namespace category

// A recognition language as the engine offers it.
struct Language
{
    QString name;     // engine name, e.g. "Russian"
    int category = 0; // see category
    QString dataCode; // name of the recognition data, e.g. "rus"
};

} // namespace vorlix::engine
