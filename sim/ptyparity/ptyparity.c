/* Preloaded into every process of the bench (scripts/bench.sh), Wine's own
 * among them.  A Linux pty cannot take parity or a byte size: the kernel
 * clears PARENB and forces CS8.  The C library then reports a setting that
 * asks for parity as refused (EINVAL) whenever nothing else in it changed,
 * so the same parity set twice fails the second time -- which a real UART
 * never does.  Here such a setting counts as done when everything a pty can
 * hold is in place.  Any other failure stands.
 *
 * Since the pty keeps no parity or byte size, the simulator cannot read them
 * back: the shim records every setting made on a pty, as it was asked for,
 * one line "BAUD BITS PARITY STOP" to $BENCH_PORTS/pts-N.line (N the pty's
 * number), " refused" appended when it was refused.  While the file
 * $BENCH_PORTS/pts-N.refuse exists every setting of that pty is refused with
 * EINVAL, as a UART refuses a setting it cannot take (the simulator's
 * "refuse-line" switch).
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
    kCstopb = 0000100,
    kParodd = 0001000,
    kCbaud = 0010017,
    kOWronly = 01,
    kOCreat = 0100,
    kOAppend = 02000,
    kFOk = 0,
};

#define RTLD_NEXT ((void*)-1l)

extern void* dlsym(void* handle, const char* name);
extern int* __errno_location(void);
extern int tcgetattr(int fd, struct termios* t);
extern char* getenv(const char* name);
extern int open(const char* path, int flags, ...);
extern long write(int fd, const void* p, unsigned long n);
extern int close(int fd);
extern long readlink(const char* path, char* buf, unsigned long n);
extern int access(const char* path, int mode);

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

/* ---- the record of the settings (no C library: small string helpers) ---- */

enum { kPathMax = 512 };

static char* Put(char* at, const char* end, const char* text)
{
    while (*text && at < end) *at++ = *text++;
    return at;
}

static char* PutNumber(char* at, const char* end, unsigned long n)
{
    char digits[24];
    int k = 0;
    do
        digits[k++] = (char)('0' + n % 10);
    while ((n /= 10) && k < 23);
    while (k && at < end) *at++ = digits[--k];
    return at;
}

/* The baud rate of a speed code of the Linux termios (0 for one not known). */
static unsigned long BaudOfCode(tcflag_t code)
{
    static const unsigned long kLow[16] = {0,    50,   75,   110,  134,  150,  200,   300,
                                           600,  1200, 1800, 2400, 4800, 9600, 19200, 38400};
    static const unsigned long kHigh[] = {57600, 115200, 230400, 460800, 500000, 576000, 921600};
    if (code < 16) return kLow[code];
    if (code >= 0010001 && code < 0010001 + sizeof kHigh / sizeof kHigh[0]) return kHigh[code - 0010001];
    return 0;
}

/* The file beside the bench's ports named for fd's pty and ending in suffix;
 * 0 when fd is no pty or the bench has no ports folder. */
static int LinePath(int fd, const char* suffix, char* out)
{
    const char* dir = getenv("BENCH_PORTS");
    if (!dir || !*dir) return 0;
    char proc[40];
    char* p = Put(proc, proc + sizeof proc - 1, "/proc/self/fd/");
    p = PutNumber(p, proc + sizeof proc - 1, (unsigned long)fd);
    *p = 0;
    char target[64];
    long n = readlink(proc, target, sizeof target - 1);
    if (n <= 9) return 0;
    target[n] = 0;
    const char* prefix = "/dev/pts/";
    for (int i = 0; prefix[i]; ++i)
        if (target[i] != prefix[i]) return 0;
    char* end = out + kPathMax - 1;
    p = Put(out, end, dir);
    p = Put(p, end, "/pts-");
    p = Put(p, end, target + 9);
    p = Put(p, end, suffix);
    if (p == end) return 0;
    *p = 0;
    return 1;
}

static void Record(const char* path, const struct termios* t, int refused)
{
    char line[80];
    char* end = line + sizeof line;
    static const char kBits[4] = {'5', '6', '7', '8'};
    char* p = PutNumber(line, end, BaudOfCode(t->c_cflag & kCbaud));
    char tail[] = " 8 N 1";
    tail[1] = kBits[(t->c_cflag & kCsize) >> 4];
    tail[3] = (t->c_cflag & kParenb) ? ((t->c_cflag & kParodd) ? 'O' : 'E') : 'N';
    tail[5] = (t->c_cflag & kCstopb) ? '2' : '1';
    p = Put(p, end, tail);
    if (refused) p = Put(p, end, " refused");
    p = Put(p, end, "\n");
    int f = open(path, kOWronly | kOCreat | kOAppend, 0644);
    if (f < 0) return;
    write(f, line, (unsigned long)(p - line));
    close(f);
}

static int Set(int fd, int when, const struct termios* t)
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

int tcsetattr(int fd, int when, const struct termios* t)
{
    char path[kPathMax];
    if (!LinePath(fd, ".refuse", path)) return Set(fd, when, t);
    int refused = access(path, kFOk) == 0;
    int r = refused ? -1 : Set(fd, when, t);
    int error = refused ? kEinval : *__errno_location();
    /* The pty's number is known: the record file differs only in its ending. */
    char* dot = path;
    while (*dot) ++dot;
    while (dot > path && *dot != '.') --dot;
    Put(dot, path + kPathMax - 1, ".line")[0] = 0;
    Record(path, t, r != 0);
    *__errno_location() = error;
    return r;
}
