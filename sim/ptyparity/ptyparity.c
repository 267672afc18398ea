/* Preloaded into every process of the bench (scripts/bench.sh), Wine's own
 * among them.  A Linux pty cannot take parity or a byte size: the kernel
 * clears PARENB and forces CS8.  The C library then reports a setting that
 * asks for parity as refused (EINVAL) whenever nothing else in it changed,
 * so the same parity set twice fails the second time -- which a real UART
 * never does.  Here such a setting counts as done when everything a pty can
 * hold is in place.  Any other failure stands.
 *
 * Built without the C library's headers (there is no 32-bit libc
 * development package on the bench), so the few declarations needed are
 * spelled out; the layout is the same on i386 and x86_64. */

typedef unsigned int tcflag_t;
typedef unsigned char cc_t;
typedef unsigned int speed_t;

struct termios
{
    tcflag_t c_iflag;
    tcflag_t c_oflag;
    tcflag_t c_cflag;
    tcflag_t c_lflag;
    cc_t c_line;
    cc_t c_cc[32];
    speed_t c_ispeed;
    speed_t c_ospeed;
};

enum
{
    kEinval = 22,
    kCsize = 0000060,
    kCread = 0000200,
    kParenb = 0000400,
    kKernelCcs = 19, /* the control characters the kernel keeps */
};

#define RTLD_NEXT ((void*)-1l)

extern void* dlsym(void* handle, const char* name);
extern int* __errno_location(void);
extern int tcgetattr(int fd, struct termios* t);

typedef int (*SetFn)(int, int, const struct termios*);

/* Everything but parity, byte size and the receiver bit (which the pty
 * forces on) is where the caller asked for it. */
static int HoldsAllButParity(const struct termios* want, const struct termios* now)
{
    const tcflag_t lineBits = kCsize | kParenb | kCread;
    if (want->c_iflag != now->c_iflag || want->c_oflag != now->c_oflag || want->c_lflag != now->c_lflag ||
        (want->c_cflag & ~lineBits) != (now->c_cflag & ~lineBits))
        return 0;
    for (int i = 0; i < kKernelCcs; ++i)
        if (want->c_cc[i] != now->c_cc[i]) return 0;
    return 1;
}

int tcsetattr(int fd, int when, const struct termios* t)
{
    static SetFn real;
    if (!real) real = (SetFn)dlsym(RTLD_NEXT, "tcsetattr");
    if (!real) return -1;
    int r = real(fd, when, t);
    if (r == 0 || *__errno_location() != kEinval || !(t->c_cflag & kParenb)) return r;
    struct termios now;
    if (tcgetattr(fd, &now) != 0 || !HoldsAllButParity(t, &now))
    {
        *__errno_location() = kEinval;
        return -1;
    }
    return 0;
}
