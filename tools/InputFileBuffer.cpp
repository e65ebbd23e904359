#include "tools/InputFileBuffer.h"

#include "tools/StopSignal.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace quenlo {

InputFileBuffer::int_type InputFileBuffer::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    for (;;) {
        if (!WaitForInputUnlessStopped(fd_))
            return traits_type::eof();
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
            return traits_type::to_int_type(buffer_[0]);
        }
        if (got == 0)
            return traits_type::eof();
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category());
    }
}

} // namespace quenlo
