#!/usr/bin/env python3
"""Helpers of the update tests, standard library only.

server WURZEL ZERT SCHLUESSEL: HTTPS on 127.0.0.1 with a free port, printed as the first
  line. GET serves files below WURZEL; a file NAME.umleitung holding a path answers NAME
  with 302 to that path; anything else is 404. Each request is appended to WURZEL/../anfragen.log
  as "PFAD<TAB>ACCEPT".
zip ZIEL JSON: writes a ZIP archive; JSON is a list of {"name", "inhalt", "modus", "verweis"}.
kopie QUELLE ZIEL EINTRAG NEU: ZIEL is QUELLE with one entry more, NEU, a copy of the entry
  EINTRAG (data and attributes); QUELLE's entries stay byte for byte as they are.
liste ARCHIV: prints the entries as a JSON list of {"name", "modus", "sha256"}.
"""
import hashlib
import http.server
import json
import os
import shutil
import ssl
import sys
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

    kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    kontext.load_cert_chain(zert, schluessel)
    httpd = http.server.HTTPServer(("127.0.0.1", 0), Handler)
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
    elif sys.argv[1] == "liste":
        liste(sys.argv[2])
