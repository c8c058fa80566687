#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// Why something could not be done, in the user's words: a whole translated sentence that names what
// it concerns, plus that file or address on its own for a caller that shows it elsewhere.
struct Failure
{
    // What a caller may treat differently from any other failure.
    enum class Cause { Other, NotFound, TooLarge };

    QString message;
    QString path;
    Cause cause = Cause::Other;
};

// A value, or the Failure that stands in its place. Core routines that can fail return one; the
// window or the command line decides where the user reads the message.
template<typename T>
class [[nodiscard]] Result
{
public:
    Result(T value) // NOLINT(google-explicit-constructor): a routine returns its value as it is
        : m_state(std::move(value))
    {}
    Result(Failure failure) // NOLINT(google-explicit-constructor)
        : m_state(std::move(failure))
    {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<0>(m_state); }
    T &&value() && { return std::get<0>(std::move(m_state)); }

    const Failure &failure() const { return std::get<1>(m_state); }
    // The message, or nothing when there is a value.
    QString errorText() const { return ok() ? QString() : failure().message; }

private:
    std::variant<T, Failure> m_state;
};

// Done, or the Failure that says why not.
template<>
class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Failure failure) // NOLINT(google-explicit-constructor)
        : m_failure(std::move(failure))
    {}

    bool ok() const { return !m_failure.has_value(); }
    explicit operator bool() const { return ok(); }

    const Failure &failure() const { return *m_failure; }
    QString errorText() const { return ok() ? QString() : m_failure->message; }

private:
    std::optional<Failure> m_failure;
};
