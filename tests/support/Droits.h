#pragma once
// Makes file permissions bite in a test that runs as root: while it lives, the
// process has no power to override read, write and ownership checks.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class SansPasseDroits {
 public:
  SansPasseDroits() {
    if (geteuid() != 0) return;
    if (syscall(SYS_capget, &entête_, données_) != 0) return;
    __user_cap_data_struct réduites[2] = {données_[0], données_[1]};
    réduites[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    actif_ = syscall(SYS_capset, &entête_, réduites) == 0;
  }
  ~SansPasseDroits() {
    if (actif_) syscall(SYS_capset, &entête_, données_);
  }
  SansPasseDroits(const SansPasseDroits&) = delete;
  SansPasseDroits& operator=(const SansPasseDroits&) = delete;
  // False when the process is root and could not give up those powers.
  bool efficace() const { return geteuid() != 0 || actif_; }

 private:
  __user_cap_header_struct entête_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct données_[2]{};
  bool actif_ = false;
};
