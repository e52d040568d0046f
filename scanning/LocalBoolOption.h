#pragma once

#include "SaneValueTraits.h"
#include "ValueOption.h"

namespace SaneCore {

// A switch of our own that no device knows about: always active, kept in
// memory, announced when it changes. Subclasses give it a name and texts.
class LocalBoolOption : public ValueOption<SaneBool>
{
    Q_OBJECT
public:
    explicit LocalBoolOption(QObject *parent = nullptr);

    Option::OptionState state() const override;

protected:
    bool accepts(const QVariant &variant, bool &value) const override;
    bool decode(const RawValue &raw, bool &value) override;
    bool write(const bool &value) override;
};

} // namespace SaneCore
