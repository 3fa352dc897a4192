#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>

#include "scenario.h"

namespace {

// The standard output, written through its descriptor; it keeps the cause of the first write that
// failed (a full disk, a closed output), after which it takes nothing more.
class Output : public std::streambuf {
public:
    Output() { setp(buf_, buf_ + sizeof buf_); }
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain() {
        for (const char* p = pbase(); error_ == 0 && p < pptr();) {
            const ssize_t n = ::write(STDOUT_FILENO, p, pptr() - p);
            if (n > 0) p += n;
            else if (n == 0) error_ = EIO;
            else if (errno != EINTR) error_ = errno;
        }
        setp(buf_, buf_ + sizeof buf_);
        return error_ == 0;
    }

    char buf_[1 << 16];
    int error_ = 0;
};

}  // namespace

// scenario FILE...: plays each file against a fresh panel; prints every failed expect and ends
// with "N passed, N failed" counting the files. A report that could not be written whole is a
// failure, whatever it said.
int main(int argc, char** argv) {
    Output output;
    std::ostream out(&output);
    const int status = scenarioMain({argv + 1, argv + argc}, out, std::cerr);
    out.flush();
    if (output.error() != 0) {
        std::cerr << "scenario: cannot write the report: " << std::strerror(output.error()) << '\n';
        return 1;
    }
    return status;
}
