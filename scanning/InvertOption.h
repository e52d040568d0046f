#pragma once

#include "LocalBoolOption.h"

namespace SaneCore {

// Inverts the colours of the scanned image; the scan thread follows it.
class InvertOption : public LocalBoolOption
{
    Q_OBJECT
public:
    explicit InvertOption(QObject *parent = nullptr);

    QString name() const override;
    QString title() const override;
    QString description() const override;
};

} // namespace SaneCore
