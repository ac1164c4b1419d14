#pragma once

#include <exception>

namespace orvante {

enum class FailureKind {
    Overflow,
    DivisionByZero,
    InvalidArgument,
};

// Thrown by the step that fails; it stops the handler and is caught only at dispatch.
class Failure : public std::exception {
public:
    explicit Failure(FailureKind kind) noexcept : kind_(kind) {}

    FailureKind kind() const noexcept { return kind_; }
    const char* what() const noexcept override;

private:
    FailureKind kind_;
};

} // namespace orvante
