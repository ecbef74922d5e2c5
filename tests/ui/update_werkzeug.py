#!/usr/bin/env python3
"""Helpers of the update tests, standard library only.

server WURZEL ZERT SCHLUESSEL: HTTPS on 127.0.0.1 with a free port, printed as the first
  line. GET serves files below WURZEL; a file NAME.umleitung holding a path answers NAME
  with 302 to that path; a file NAME.verhalten holding JSON changes how NAME is sent:
  {"art": "troepfeln", "rate": B} B bytes a second, {"art": "endlos"} zeros without end and
  without a length, {"art": "laenge", "laenge": N} announces N bytes, {"art": "schweigen"}
  sends nothing at all; "status" sets another status than 200; anything else is 404. Each request is appended to WURZEL/../anfragen.log
  as "PFAD<TAB>ACCEPT".
zip ZIEL JSON: writes a ZIP archive; JSON is a list of {"name", "inhalt", "modus", "verweis"}.
kopie QUELLE ZIEL EINTRAG NEU: ZIEL is QUELLE with one entry more, NEU, a copy of the entry
  EINTRAG (data and attributes); QUELLE's entries stay byte for byte as they are.
bombe ZIEL MIB LUEGE: an archive with "gut.txt" and "null.bin", MIB MiB of zeros; with LUEGE
  "1" both headers of "null.bin" claim 10 bytes.
liste ARCHIV: prints the entries as a JSON list of {"name", "modus", "sha256"}.
"""
import hashlib
import http.server
import json
import os
import shutil
import ssl
import sys
import time
import zipfile


def server(wurzel, zert, schluessel):
    log = os.path.join(os.path.dirname(os.path.abspath(wurzel)), "anfragen.log")

    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def do_GET(self):
            with open(log, "a", encoding="utf-8") as f:
                f.write(self.path + "\t" + str(self.headers.get("Accept")) + "\n")
            datei = os.path.join(wurzel, self.path.lstrip("/"))
            if os.path.isfile(datei + ".umleitung"):
                with open(datei + ".umleitung", encoding="utf-8") as f:
                    ziel = f.read().strip()
                self.send_response(302)
                self.send_header("Location", ziel)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            if os.path.isfile(datei + ".verhalten"):
                with open(datei + ".verhalten", encoding="utf-8") as f:
                    verhalten = json.load(f)
                try:
                    self.verhalten(datei, verhalten)
                except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
                    pass
                return
            if not os.path.isfile(datei):
                body = b"<html><body>nicht da</body></html>"
                self.send_response(404)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)
                return
            with open(datei, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def verhalten(self, datei, v):
            body = b""
            if os.path.isfile(datei):
                with open(datei, "rb") as f:
                    body = f.read()
            art = v["art"]
            if art == "schweigen":
                time.sleep(3600)
                return
            self.send_response(v.get("status", 200))
            self.send_header("Content-Type", "application/octet-stream")
            if art == "laenge":
                self.send_header("Content-Length", str(v["laenge"]))
            elif art == "troepfeln":
                self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.flush()
            if art == "endlos":
                block = bytes(65536)
                while True:
                    self.wfile.write(block)
            elif art == "troepfeln":
                for i in range(len(body)):
                    self.wfile.write(body[i:i + 1])
                    self.wfile.flush()
                    time.sleep(1.0 / v["rate"])
            else:
                self.wfile.write(body)

    kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    kontext.load_cert_chain(zert, schluessel)
    # Threads: a server that trickles or keeps silent on one request still answers the next.
    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    httpd.daemon_threads = True
    # A client that gives up early is what several tests want; no trace for it.
    httpd.handle_error = lambda request, adresse: None
    httpd.socket = kontext.wrap_socket(httpd.socket, server_side=True)
    print(httpd.server_address[1], flush=True)
    httpd.serve_forever()


def archiv(ziel, beschreibung):
    with zipfile.ZipFile(ziel, "w", zipfile.ZIP_DEFLATED) as z:
        for e in json.loads(beschreibung):
            info = zipfile.ZipInfo(e["name"])
            info.create_system = 3
            if "verweis" in e:
                info.external_attr = (0o120777 << 16)
                z.writestr(info, e["verweis"])
            else:
                typ = 0o040000 if e["name"].endswith("/") else 0o100000
                info.external_attr = ((typ | e.get("modus", 0o644)) << 16)
                z.writestr(info, e.get("inhalt", ""))


def kopie(quelle, ziel, eintrag, neu):
    shutil.copyfile(quelle, ziel)
    with zipfile.ZipFile(ziel, "a") as z:
        alt = z.getinfo(eintrag)
        info = zipfile.ZipInfo(neu, alt.date_time)
        info.create_system = alt.create_system
        info.external_attr = alt.external_attr
        info.compress_type = alt.compress_type
        z.writestr(info, z.read(alt))


def bombe(ziel, mib, luege):
    with zipfile.ZipFile(ziel, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("gut.txt", "gut")
        with z.open("null.bin", "w", force_zip64=False) as f:
            block = bytes(1 << 20)
            for _ in range(int(mib)):
                f.write(block)
    if luege != "1":
        return
    with open(ziel, "r+b") as f:
        daten = bytearray(f.read())
        name = b"null.bin"
        lokal = daten.find(b"PK\x03\x04")
        while lokal >= 0:
            laenge = int.from_bytes(daten[lokal + 26:lokal + 28], "little")
            if daten[lokal + 30:lokal + 30 + laenge] == name:
                daten[lokal + 22:lokal + 26] = (10).to_bytes(4, "little")
            lokal = daten.find(b"PK\x03\x04", lokal + 4)
        zentral = daten.find(b"PK\x01\x02")
        while zentral >= 0:
            laenge = int.from_bytes(daten[zentral + 28:zentral + 30], "little")
            if daten[zentral + 46:zentral + 46 + laenge] == name:
                daten[zentral + 24:zentral + 28] = (10).to_bytes(4, "little")
            zentral = daten.find(b"PK\x01\x02", zentral + 4)
        f.seek(0)
        f.write(daten)


def liste(archiv):
    with zipfile.ZipFile(archiv) as z:
        print(json.dumps([{"name": i.filename, "modus": i.external_attr >> 16,
                           "sha256": hashlib.sha256(z.read(i)).hexdigest()} for i in z.infolist()]))


if __name__ == "__main__":
    if sys.argv[1] == "server":
        server(*sys.argv[2:5])
    elif sys.argv[1] == "zip":
        archiv(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "kopie":
        kopie(*sys.argv[2:6])
    elif sys.argv[1] == "bombe":
        bombe(*sys.argv[2:5])
    elif sys.argv[1] == "liste":
        liste(sys.argv[2])
