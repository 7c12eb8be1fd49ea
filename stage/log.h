#pragma once

#include <string>
#include <vector>

namespace merrimix {

/// Reports a fault that the app survives, such as an unknown label. It goes to standard error.
void logError(const std::string& message);

/// While one of these lives it collects the reports instead, so that a test can fail on them.
class ErrorTrap {
public:
    ErrorTrap();
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    /// The reports since the last call.
    std::vector<std::string> take();

private:
    friend void logError(const std::string& message);

    ErrorTrap* outer_;
    std::vector<std::string> errors_;
};

}  // namespace merrimix
