#pragma once

#include <optional>
#include <string>

namespace vantoli::cli {

// A file, or standard input, open for reading bytes; closed with the object.
class InputFile {
  public:
    static InputFile standard_input();
    // The open file, or none with errno set.
    static std::optional<InputFile> open(const std::string& path);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&&) = delete;
    ~InputFile();

    // The name messages give it: the path, or "standard input".
    const std::string& name() const { return name_; }
    int descriptor() const { return fd_; }

  private:
    InputFile(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}

    int fd_;
    std::string name_;
};

}  // namespace vantoli::cli
