/*
 * Bounds-checked read of one integer: fails with InvalidArgument when the index is negative or at
 * least count, leaving value unchanged.
 */
#include "engine/IntCollection.h"

#include "engine/ErrorInfo.h"

namespace vorlix::engine {

Result IntCollection::item(int index, int& value) const
{
    if (index < 0 || index >= count())
        return ErrorInfo::fail(result::InvalidArgument,
                               QStringLiteral("Collection index %1 is out of range (count %2)")
                                   .arg(index).arg(count()));
    value = m_values[size_t(index)];
    return result::Ok;
}

} // namespace vorlix::engine
