#pragma once

#include <QObject>
#include <QVariant>

namespace SaneCore {

class OptionPrivate;

// What callers outside the scanning core see of a scanner option. Every
// operation forwards to the option object behind it; once that object is
// gone the facade answers neutral defaults instead of crashing.
class Option : public QObject
{
    Q_OBJECT
public:
    enum OptionType {
        TypeDetectFail = 0,
        TypeBool = 1,
        TypeInteger = 2,
        TypeDouble = 3,
        TypeValueList = 4,
        TypeString = 5,
        TypeGamma = 6,
        TypeAction = 7
    };
    Q_ENUM(OptionType)

    // 0-6 equal the SANE unit codes.
    enum OptionUnit {
        UnitNone = 0,
        UnitPixel = 1,
        UnitBit = 2,
        UnitMilliMeter = 3,
        UnitDPI = 4,
        UnitPercent = 5,
        UnitMicroSecond = 6,
        UnitSecond = 7
    };
    Q_ENUM(OptionUnit)

    enum OptionState {
        StateHidden = 0,
        StateDisabled = 1,
        StateActive = 2
    };
    Q_ENUM(OptionState)

    explicit Option(QObject *parent = nullptr);
    ~Option() override;

    QString name() const;
    QString title() const;
    QString description() const;
    OptionType type() const;
    OptionState state() const;
    QVariant minimumValue() const;
    QVariant maximumValue() const;
    QVariant stepValue() const;
    QVariant value() const;
    QVariantList valueList() const;
    QVariantList internalValueList() const;
    OptionUnit valueUnit() const;
    int valueSize() const;
    bool storeCurrentData();
    bool restoreSavedData();

public Q_SLOTS:
    bool setValue(const QVariant &value);

Q_SIGNALS:
    void optionReloaded();
    void valueChanged(const QVariant &value);

protected:
    OptionPrivate *const d;

private:
    Q_DISABLE_COPY(Option)
};

} // namespace SaneCore
