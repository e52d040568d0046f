#pragma once

#include <QString>

namespace vorlix::engine {

// A link target over a range of characters; an empty address means "no link"
// and removes the link when set over a range.
class Hyperlink
{
public:
    Hyperlink() = default;
    explicit Hyperlink(QString address) : m_address(std::move(address)) {}

    QString address() const { return m_address; }
    void setAddress(const QString& address) { m_address = address; }
    bool isEmpty() const { return m_address.isEmpty(); }

    bool operator==(const Hyperlink& o) const { return m_address == o.m_address; }
    bool operator!=(const Hyperlink& o) const { return !(*this == o); }

private:
    QString m_address;
};

} // namespace vorlix::engine
