"""Waits for a window to ask the window manager for full screen, as it does through a
_NET_WM_STATE client message to the root window, which any client may watch. Prints "ready"
once it watches, then "asked" and exits 0 when the request comes, or exits 1 after the time
given. Usage: full_screen_request.py SECONDS"""
import ctypes, ctypes.util, sys, time
x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY = 1 << 19
ADD = 1

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
state = x11.XInternAtom(display, b"_NET_WM_STATE", 0)
full_screen = x11.XInternAtom(display, b"_NET_WM_STATE_FULLSCREEN", 0)
x11.XSelectInput(display, x11.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY)
x11.XFlush(display)
print("ready", flush=True)
deadline = time.monotonic() + float(sys.argv[1])
event = Event()
while time.monotonic() < deadline:
    while x11.XPending(display):
        x11.XNextEvent(display, ctypes.byref(event))
        message = event.message
        if (message.type == CLIENT_MESSAGE and message.message_type == state and
                message.data[0] == ADD and full_screen in (message.data[1], message.data[2])):
            print("asked", flush=True)
            sys.exit(0)
    time.sleep(0.02)
sys.exit(1)
