#!/usr/bin/env python3
"""A seat with a pointer and a keyboard for a headless weston, and pictures of its screen.

weston's headless backend has no input devices. Its screen-share module shows an output on a
"parent" compositor, which it starts itself (the command of the [screen-share] section of
weston.ini) on a socket given in WAYLAND_SERVER_SOCKET, and it feeds the input that the parent's
seat sends back into a seat of its own. This program is that parent: a compositor of the least
kind, speaking the Wayland wire protocol on that socket. It offers wl_compositor, wl_shm, one
wl_output, zwp_fullscreen_shell_v1 and a wl_seat, keeps the last frame that weston shows on it,
and sends pointer and key events on request. So every event reaches weston's clients exactly as
input from a real device would, through weston's own seat, focus and grabs.

    wayland_seat.py DIR
        Makes the named pipe DIR/control, then the file DIR/ready once weston has taken the
        pointer and the keyboard. The pipe takes one command per line:
          move X Y              the pointer to the output's pixel (X, Y)
          press BUTTON | release BUTTON    a button by its Linux code (272 left, 273 right)
          key CODE...           presses the keys (Linux codes) in order, then releases them in
                                reverse order: "key 56 45" is Alt+X
          shot PATH             writes the screen as it stands to PATH, a binary PPM (written
                                beside it and renamed, so that a reader never sees half of it)
Everything else it reads is ignored; it ends when weston closes the connection.
"""

import array
import mmap
import os
import select
import socket
import struct
import sys
import time

# The interfaces offered, with the version offered. The seat comes last and only once weston
# has shown its first frame: weston 10 sets up its side of a seat with the output it shares,
# which it knows only after the first exchange, and crashes on a seat announced before.
GLOBALS = [
    ("wl_compositor", 4),
    ("wl_shm", 1),
    ("wl_output", 2),
    ("zwp_fullscreen_shell_v1", 1),
]
SEAT = ("wl_seat", 5)

# Argument types of each request, by interface and opcode: i/u a number, n a new object, o an
# object, s a string, a an array, h a file descriptor (sent beside the bytes).
REQUESTS = {
    "wl_display": ["n", "n"],
    "wl_registry": ["usun"],
    "wl_compositor": ["n", "n"],
    "wl_surface": ["", "oii", "iiii", "n", "o", "o", "", "i", "i", "iiii", "ii"],
    "wl_region": ["", "iiii", "iiii"],
    "wl_shm": ["nhi", ""],
    "wl_shm_pool": ["niiiiu", "", "i"],
    "wl_buffer": [""],
    "wl_seat": ["n", "n", "n", ""],
    "wl_pointer": ["uoii", ""],
    "wl_keyboard": [""],
    "wl_output": [""],
    "zwp_fullscreen_shell_v1": ["", "ouo", "ooin"],
}
# Requests that end their object, by interface: opcode.
DESTRUCTORS = {
    "wl_surface": 0,
    "wl_region": 0,
    "wl_shm": 1,
    "wl_shm_pool": 1,
    "wl_buffer": 0,
    "wl_seat": 3,
    "wl_pointer": 1,
    "wl_keyboard": 0,
    "wl_output": 0,
    "zwp_fullscreen_shell_v1": 0,
}

XRGB8888 = 1
ARGB8888 = 0
WIDTH, HEIGHT = 1024, 640  # only what the output announces; the frames carry their own size


def now_ms():
    return int(time.monotonic() * 1000) & 0xFFFFFFFF


def fixed(value):
    return int(round(value * 256))


class Pool:
    def __init__(self, fd, size):
        self.fd = fd
        self.map = mmap.mmap(fd, size, prot=mmap.PROT_READ)

    def resize(self, size):
        self.map.close()
        self.map = mmap.mmap(self.fd, size, prot=mmap.PROT_READ)


class Parent:
    def __init__(self, sock, directory):
        self.sock = sock
        self.directory = directory
        self.objects = {1: ("wl_display", 1)}
        self.fds = []
        self.inbox = b""
        self.serial = 0
        self.pools = {}
        self.buffers = {}  # id: (pool id, offset, width, height, stride, format)
        self.surfaces = {}  # id: attached buffer id
        self.frame_callbacks = []
        self.registry = None
        self.frame = None  # (width, height, stride, bytes) of the last committed buffer
        self.surface = None  # the surface weston presents its output on
        self.pointer = None
        self.keyboard = None
        self.pointer_in = False
        self.keyboard_in = False

    # --- sending ---------------------------------------------------------------------------

    def send(self, obj, opcode, args="", *values, fds=()):
        body = b""
        for kind, value in zip(args, values):
            if kind == "s":
                data = value.encode() + b"\0"
                body += struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)
            elif kind == "a":
                body += struct.pack("<I", len(value)) + value + b"\0" * (-len(value) % 4)
            elif kind == "h":
                continue  # beside the bytes
            elif kind == "i":
                body += struct.pack("<i", value)
            else:
                body += struct.pack("<I", value)
        message = struct.pack("<II", obj, ((8 + len(body)) << 16) | opcode) + body
        if fds:
            self.sock.sendmsg(
                [message], [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))]
            )
        else:
            self.sock.sendall(message)

    def next_serial(self):
        self.serial += 1
        return self.serial

    def delete(self, obj):
        self.objects.pop(obj, None)
        self.send(1, 1, "u", obj)

    # --- receiving -------------------------------------------------------------------------

    def receive(self):
        data, ancillary, _, _ = self.sock.recvmsg(65536, socket.CMSG_SPACE(28 * 4))
        if not data:
            return False
        for level, kind, payload in ancillary:
            if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
                fds = array.array("i")
                fds.frombytes(payload[: len(payload) - len(payload) % 4])
                self.fds.extend(fds)
        self.inbox += data
        while len(self.inbox) >= 8:
            obj, word = struct.unpack_from("<II", self.inbox)
            size, opcode = word >> 16, word & 0xFFFF
            if len(self.inbox) < size:
                break
            body, self.inbox = self.inbox[8:size], self.inbox[size:]
            self.dispatch(obj, opcode, body)
        return True

    def parse(self, kinds, body):
        values, at = [], 0
        for kind in kinds:
            if kind == "h":
                values.append(self.fds.pop(0))
                continue
            if kind in "sa":
                (length,) = struct.unpack_from("<I", body, at)
                at += 4
                value = body[at : at + length]
                at += length + (-length % 4)
                values.append(value[:-1].decode() if kind == "s" and length else value)
                continue
            (value,) = struct.unpack_from("<i" if kind == "i" else "<I", body, at)
            at += 4
            values.append(value)
        return values

    def dispatch(self, obj, opcode, body):
        interface, version = self.objects[obj]
        args = self.parse(REQUESTS[interface][opcode], body)
        handler = getattr(self, f"{interface}_{opcode}", None)
        if handler:
            handler(obj, version, *args)
        if DESTRUCTORS.get(interface) == opcode:
            self.delete(obj)

    # --- requests --------------------------------------------------------------------------

    def wl_display_0(self, _, __, callback):  # sync
        self.send(callback, 0, "u", self.serial)
        self.send(1, 1, "u", callback)

    def wl_display_1(self, _, __, registry):  # get_registry
        self.objects[registry] = ("wl_registry", 1)
        self.registry = registry
        for name, (interface, version) in enumerate(GLOBALS, start=1):
            self.send(registry, 0, "usu", name, interface, version)

    def wl_registry_0(self, _, __, name, interface, version, new):  # bind
        self.objects[new] = (interface, version)
        if interface == "wl_shm":
            for format_ in (ARGB8888, XRGB8888):
                self.send(new, 0, "u", format_)
        elif interface == "wl_output":
            self.send(new, 0, "iiiiissi", 0, 0, 0, 0, 0, "tumbix", "seat", 0)
            self.send(new, 1, "uiii", 3, WIDTH, HEIGHT, 60000)
            if version >= 2:
                self.send(new, 3, "i", 1)
                self.send(new, 2)
        elif interface == "zwp_fullscreen_shell_v1":
            pass
        elif interface == "wl_seat":
            self.send(new, 0, "u", 3)  # a pointer and a keyboard
            if version >= 2:
                self.send(new, 1, "s", "tumbix")

    def wl_compositor_0(self, _, version, new):
        self.objects[new] = ("wl_surface", version)
        self.surfaces[new] = None

    def wl_compositor_1(self, _, version, new):
        self.objects[new] = ("wl_region", version)

    def wl_surface_0(self, obj, *_):
        self.surfaces.pop(obj, None)

    def wl_surface_1(self, obj, _, buffer, *__):  # attach
        self.surfaces[obj] = buffer or None

    def wl_surface_3(self, _, __, callback):  # frame
        self.objects[callback] = ("wl_callback", 1)
        self.frame_callbacks.append(callback)

    def wl_surface_6(self, obj, *_):  # commit
        buffer = self.surfaces.get(obj)
        if buffer in self.buffers:
            if self.frame is None:
                self.send(self.registry, 0, "usu", len(GLOBALS) + 1, *SEAT)
            pool, offset, width, height, stride, _ = self.buffers[buffer]
            data = self.pools[pool].map[offset : offset + stride * height]
            self.frame = (width, height, stride, data)
            self.send(buffer, 0)  # release: the pixels are copied
            self.surfaces[obj] = None
        for callback in self.frame_callbacks:
            self.send(callback, 0, "u", now_ms())
            self.send(1, 1, "u", callback)
            self.objects.pop(callback, None)
        self.frame_callbacks = []

    def wl_shm_0(self, _, __, new, fd, size):  # create_pool
        self.objects[new] = ("wl_shm_pool", 1)
        self.pools[new] = Pool(fd, size)

    def wl_shm_pool_0(self, obj, _, new, offset, width, height, stride, format_):
        self.objects[new] = ("wl_buffer", 1)
        self.buffers[new] = (obj, offset, width, height, stride, format_)

    def wl_shm_pool_1(self, obj, *_):
        # A pool lives on while its buffers do; the mapping goes with the process.
        pass

    def wl_shm_pool_2(self, obj, _, size):
        self.pools[obj].resize(size)

    def wl_buffer_0(self, obj, *_):
        self.buffers.pop(obj, None)

    def wl_seat_0(self, _, version, new):  # get_pointer
        self.objects[new] = ("wl_pointer", version)
        self.pointer = (new, version)
        self.tell_ready()

    def wl_seat_1(self, _, version, new):  # get_keyboard
        self.objects[new] = ("wl_keyboard", version)
        self.keyboard = (new, version)
        # No keymap: weston then uses its own default one.
        with open(os.devnull, "rb") as empty:
            self.send(new, 0, "uhu", 0, empty.fileno(), 0, fds=[empty.fileno()])
        self.tell_ready()

    def tell_ready(self):
        if self.pointer and self.keyboard:
            with open(os.path.join(self.directory, "ready"), "w"):
                pass

    def wl_seat_2(self, _, version, new):  # get_touch
        self.objects[new] = ("wl_touch", version)

    def zwp_fullscreen_shell_v1_1(self, _, __, surface, *___):  # present_surface
        self.surface = surface or None

    def zwp_fullscreen_shell_v1_2(self, _, __, surface, output, rate, feedback):
        self.surface = surface
        self.objects[feedback] = ("zwp_fullscreen_shell_mode_feedback_v1", 1)
        self.send(feedback, 0)  # mode_successful
        self.delete(feedback)

    # --- commands --------------------------------------------------------------------------

    def pointer_frame(self):
        obj, version = self.pointer
        if version >= 5:
            self.send(obj, 5)

    def command(self, words):
        if not words or self.surface is None:
            return
        verb, args = words[0], words[1:]
        if verb == "move" and self.pointer:
            x, y = fixed(float(args[0])), fixed(float(args[1]))
            if not self.pointer_in:
                # weston places its cursor on the first motion, not on entry.
                self.send(self.pointer[0], 0, "uoii", self.next_serial(), self.surface, x, y)
                self.pointer_frame()
                self.pointer_in = True
            self.send(self.pointer[0], 2, "uii", now_ms(), x, y)
            self.pointer_frame()
        elif verb in ("press", "release") and self.pointer:
            state = 1 if verb == "press" else 0
            self.send(self.pointer[0], 3, "uuuu", self.next_serial(), now_ms(), int(args[0]), state)
            self.pointer_frame()
        elif verb == "key" and self.keyboard:
            keyboard = self.keyboard[0]
            if not self.keyboard_in:
                self.send(keyboard, 1, "uoa", self.next_serial(), self.surface, b"")
                self.send(keyboard, 4, "uuuuu", self.next_serial(), 0, 0, 0, 0)
                self.keyboard_in = True
            codes = [int(code) for code in args]
            for code in codes:
                self.send(keyboard, 3, "uuuu", self.next_serial(), now_ms(), code, 1)
            for code in reversed(codes):
                self.send(keyboard, 3, "uuuu", self.next_serial(), now_ms(), code, 0)
        elif verb == "shot" and self.frame:
            self.write_shot(args[0])

    def write_shot(self, path):
        width, height, stride, data = self.frame
        rows = []
        for y in range(height):
            row = data[y * stride : y * stride + 4 * width]
            # XRGB8888 in memory is blue, green, red, unused.
            rgb = bytearray(3 * width)
            rgb[0::3] = row[2::4]
            rgb[1::3] = row[1::4]
            rgb[2::3] = row[0::4]
            rows.append(bytes(rgb))
        partial = path + ".part"
        with open(partial, "wb") as out:
            out.write(b"P6\n%d %d\n255\n" % (width, height))
            out.write(b"".join(rows))
        os.replace(partial, path)


def main(argv):
    if len(argv) != 2 or "WAYLAND_SERVER_SOCKET" not in os.environ:
        print(__doc__, file=sys.stderr)
        return 2
    sock = socket.socket(fileno=int(os.environ["WAYLAND_SERVER_SOCKET"]))
    path = os.path.join(argv[1], "control")
    os.mkfifo(path)
    # Held open for writing too, so that the pipe never reads as ended between two writers.
    control = os.open(path, os.O_RDWR | os.O_NONBLOCK)
    parent = Parent(sock, argv[1])
    pending = b""
    while True:
        ready, _, _ = select.select([sock, control], [], [])
        if sock in ready and not parent.receive():
            return 0
        if control in ready:
            pending += os.read(control, 65536)
            *lines, pending = pending.split(b"\n")
            for line in lines:
                parent.command(line.decode().split())


if __name__ == "__main__":
    sys.exit(main(sys.argv))
