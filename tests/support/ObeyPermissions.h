#pragma once

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

/// While it lives, file permissions hold for this thread and its new ones even when the tests run as root.
class ObeyPermissions
{
public:
    ObeyPermissions()
    {
        ::syscall(SYS_capget, &header, granted);
        const __user_cap_data_struct lowered[] = {{0, granted[0].permitted, granted[0].inheritable}, granted[1]};
        ::syscall(SYS_capset, &header, lowered);
    }
    ~ObeyPermissions() { ::syscall(SYS_capset, &header, granted); }

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct granted[2]{};
};

/// For a child process, between its fork and its exec: the program that it runs obeys file permissions, whereas one
/// that runs as root would regain every capability at the exec. For good, in that process.
inline void ObeyPermissionsFromExec()
{
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
}
