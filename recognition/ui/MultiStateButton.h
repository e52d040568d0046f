#pragma once

#include <QIcon>
#include <QPushButton>
#include <QSize>
#include <QString>

#include <cstddef>
#include <tuple>
#include <vector>

// A flat, caption-less button that steps through a fixed list of states on
// each click (wrapping after the last) and hands the state's value to its
// owner's setter. Applying the initial state at construction already calls
// the setter, so the owner starts in step with the button.
template <typename Owner, typename Setter, typename Enum>
class MultiStateButton : public QPushButton
{
public:
    struct State
    {
        Enum value;
        QIcon icon;
        QString text;
    };

    // Each state as (value, icon path, tool tip).
    using StateSpec = std::tuple<Enum, QString, QString>;

    MultiStateButton(QWidget *parent, Owner *owner, Setter setter, const std::vector<StateSpec> &states,
                     std::size_t initialIndex = 0)
        : QPushButton(parent)
        , m_owner(owner)
        , m_setter(setter)
        , m_currentState(initialIndex < states.size() ? initialIndex : 0)
    {
        for (const StateSpec &spec : states)
            m_states.push_back(State{std::get<0>(spec), QIcon(std::get<1>(spec)), std::get<2>(spec)});
        QObject::connect(this, &QPushButton::clicked, this, [this] { advance(); });
        applyState();
    }

    std::size_t currentState() const { return m_currentState; }
    const std::vector<State> &states() const { return m_states; }

private:
    void advance()
    {
        if (m_states.empty())
            return;
        m_currentState = (m_currentState + 1) % m_states.size();
        applyState();
    }

    void applyState()
    {
        if (m_states.empty())
            return;
        const State &state = m_states[m_currentState];
        setIcon(state.icon);
        setIconSize(QSize(32, 32));
        setFlat(true);
        setToolTip(state.text);
        if (m_owner && m_setter)
            (m_owner->*m_setter)(state.value);
    }

    Owner *m_owner;
    Setter m_setter;
    std::size_t m_currentState;
    std::vector<State> m_states;
};
