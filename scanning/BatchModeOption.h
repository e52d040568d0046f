#pragma once

#include "LocalBoolOption.h"

namespace SaneCore {

// Keeps a scan job going page after page, with a pause in between.
class BatchModeOption : public LocalBoolOption
{
    Q_OBJECT
public:
    explicit BatchModeOption(QObject *parent = nullptr);

    QString name() const override;
    QString title() const override;
    QString description() const override;
};

} // namespace SaneCore
