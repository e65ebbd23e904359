#!/usr/bin/env python3
"""quenlo-serve as a client sees it: each server is started on a free loopback port and talked to
with http.client and raw sockets; every case stops its own server.

Usage: test_serve.py QUENLO_SERVE QUENLO_FIND
"""
import http.client
import json
import os
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SERVE = FIND = None
STARTUP_SECONDS = 20


class Server:
    """A quenlo-serve process on 127.0.0.1 and a port of its choosing."""

    def __init__(self, *options):
        self.folder = tempfile.TemporaryDirectory()
        port_file = os.path.join(self.folder.name, "port")
        self.log_path = os.path.join(self.folder.name, "log")
        self.log = open(self.log_path, "w+b")
        self.process = subprocess.Popen(
            [SERVE, "--listen=127.0.0.1:0", f"--port-file={port_file}", *options],
            stdout=subprocess.DEVNULL, stderr=self.log)
        deadline = time.monotonic() + STARTUP_SECONDS
        while not os.path.exists(port_file):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("quenlo-serve did not start:\n" + self.log_text())
            time.sleep(0.02)
        with open(port_file) as handle:
            self.port = int(handle.read())

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
        self.folder.cleanup()

    def connect(self, timeout=10):
        return http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)

    def request(self, method, path, body=None, headers=None):
        """(status, headers, body bytes) of one request on a connection of its own."""
        connection = self.connect()
        try:
            connection.request(method, path, body=body, headers=headers or {})
            response = connection.getresponse()
            return response.status, dict(response.getheaders()), response.read()
        finally:
            connection.close()

    def raw(self, data, timeout=5):
        """What the server answers to raw bytes, until it closes the connection."""
        with socket.create_connection(("127.0.0.1", self.port), timeout=timeout) as client:
            client.sendall(data)
            answer = b""
            while chunk := client.recv(65536):
                answer += chunk
            return answer

    def stop(self, timeout=15):
        self.process.send_signal(signal.SIGTERM)
        return self.process.wait(timeout)

    def log_text(self):
        self.log.flush()
        with open(self.log_path, "rb") as handle:
            return handle.read().decode("utf-8", "replace")


def find_json(mode, *text, batch_input=None):
    """The records quenlo-find --format=json writes, as dictionaries."""
    arguments = [FIND, "--format=json"]
    arguments += ["--batch", mode] if batch_input is not None else [mode, *text]
    output = subprocess.run(arguments, input=batch_input, capture_output=True).stdout
    return [json.loads(line) for line in output.decode("utf-8").splitlines()]


def status_of(answer):
    return int(answer.split(b" ", 2)[1]) if answer.startswith(b"HTTP/1.1 ") else None


class Endpoints(unittest.TestCase):
    QUERIES = {"mobile": ["1380013", "xyz"], "city": ["10", "北京", "0755"],
               "country": ["86", "美国"], "postcode": ["100000", "北京"],
               "idcard": ["110101", "海淀"], "none": ["10"],
               "phone": ["13800138000", "+86 10 6552 9988", "0", "😀"]}

    @classmethod
    def setUpClass(cls):
        cls.server = Server("--threads=2")

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__()

    def test_get_gives_the_records_of_quenlo_find(self):
        for mode, queries in self.QUERIES.items():
            for query in queries:
                with self.subTest(mode=mode, query=query):
                    path = f"/v1/{mode}?q=" + urlquote(query)
                    status, headers, body = self.server.request("GET", path)
                    self.assertEqual(status, 200)
                    self.assertEqual(headers["Content-Type"], "application/json")
                    self.assertEqual(json.loads(body)["records"], find_json(mode, query))

    def test_post_gives_the_records_of_a_batch_in_order(self):
        for mode, queries in self.QUERIES.items():
            lines = "\r\n".join(queries) + "\n"
            expected = find_json(mode, batch_input=lines.encode())
            for body, headers in [(lines.encode(), {}),
                                  (json.dumps(queries).encode(),
                                   {"Content-Type": "application/json; charset=utf-8"})]:
                with self.subTest(mode=mode, json="Content-Type" in headers):
                    status, answer_headers, answer = self.server.request("POST", f"/v1/{mode}",
                                                                         body, headers)
                    self.assertEqual(status, 200)
                    self.assertEqual(answer_headers["Content-Type"], "application/x-ndjson")
                    records = [json.loads(line) for line in answer.decode().splitlines()]
                    self.assertEqual(records, expected)

    def test_health_version_and_metrics(self):
        status, _, body = self.server.request("GET", "/health")
        self.assertEqual((status, json.loads(body)), (200, {"status": "ok"}))
        status, headers, body = self.server.request("GET", "/v1/version")
        version = json.loads(body)
        self.assertEqual(status, 200)
        self.assertRegex(version["program"], r"^\d+\.\d+\.\d+\.\d+$")
        self.assertEqual(headers["Quenlo-Data-Version"], version["data"])
        self.server.request("GET", "/v1/phone?q=13800138000")
        status, headers, body = self.server.request("GET", "/metrics")
        metrics = body.decode()
        self.assertEqual(status, 200)
        self.assertTrue(headers["Content-Type"].startswith("text/plain; version=0.0.4"))
        for line in ['quenlo_serve_requests_total{path="/v1/phone",status="200"} ',
                     'quenlo_serve_request_duration_seconds_bucket{le="+Inf"} ',
                     "quenlo_serve_records_total ",
                     f'quenlo_serve_data_info{{version="{version["data"]}"}} 1']:
            self.assertIn(line, metrics)

    def test_keep_alive_serves_many_requests_on_one_connection(self):
        connection = self.server.connect()
        for query in ["13800138000", "010", "x"] * 5:
            connection.request("GET", "/v1/phone?q=" + query)
            response = connection.getresponse()
            self.assertEqual(response.status, 200)
            response.read()
        connection.close()


def urlquote(text):
    from urllib.parse import quote
    return quote(text, safe="")


class Refusals(unittest.TestCase):
    """Each thing a client can get wrong, its status and a small JSON error body."""

    @classmethod
    def setUpClass(cls):
        cls.server = Server("--threads=2", "--request-timeout=500", "--idle-timeout=500")

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__()

    def expect_error(self, status, code, answer):
        self.assertEqual(answer[0], status)
        self.assertEqual(json.loads(answer[2])["error"], code)

    def test_requests_the_service_refuses(self):
        many = b"1\n" * 100_001
        cases = [
            ("unknown path", 404, "not_found", ("GET", "/v2/phone?q=1")),
            ("unknown mode", 400, "unknown_mode", ("GET", "/v1/telephone?q=1")),
            ("wrong method on a mode", 405, "method_not_allowed", ("PUT", "/v1/phone")),
            ("wrong method on health", 405, "method_not_allowed", ("POST", "/health")),
            ("reload by GET", 405, "method_not_allowed", ("GET", "/admin/reload")),
            ("no q", 400, "missing_query", ("GET", "/v1/phone")),
            ("bad escape", 400, "bad_escape", ("GET", "/v1/phone?q=%4")),
            ("q not UTF-8", 400, "not_utf8", ("GET", "/v1/city?q=%B1%B1")),
            ("line not UTF-8", 400, "not_utf8", ("POST", "/v1/phone", b"1\n\xb1\xb1\n")),
            ("not JSON", 400, "bad_json",
             ("POST", "/v1/phone", b"[1", {"Content-Type": "application/json"})),
            ("JSON number", 400, "bad_json",
             ("POST", "/v1/phone", b'["1", 2]', {"Content-Type": "application/json"})),
            ("too many queries", 413, "too_many_queries", ("POST", "/v1/phone", many)),
            ("header too large", 431, "header_too_large",
             ("GET", "/health", None, {"X-Filler": "x" * 9000})),
        ]
        for name, status, code, request in cases:
            with self.subTest(name):
                self.expect_error(status, code, self.server.request(*request))

    def test_a_body_past_the_limit_is_413_before_it_is_read(self):
        header = b"POST /v1/phone HTTP/1.1\r\nHost: x\r\nContent-Length: 8388609\r\n\r\n"
        answer = self.server.raw(header + b"1" * 65536)
        self.assertEqual(status_of(answer), 413)
        self.assertIn(b'"error":"body_too_large"', answer)

    def test_at_most_100000_queries_are_answered(self):
        status, _, body = self.server.request("POST", "/v1/phone", b"13800138000\n" * 100_000)
        self.assertEqual(status, 200)
        self.assertEqual(body.count(b"\n"), 100_000)

    def test_malformed_http_is_a_400_and_the_connection_closes(self):
        for name, data in [("garbage", b"HELLO\r\n\r\n"), ("bad version", b"GET / HTTP/9\r\n\r\n"),
                           ("bad length", b"POST /v1/phone HTTP/1.1\r\nContent-Length: x\r\n\r\n"),
                           ("binary", bytes(range(256)))]:
            with self.subTest(name):
                answer = self.server.raw(data)
                self.assertEqual(status_of(answer), 400)
                self.assertIn(b'"error":"bad_request"', answer)

    def test_a_stalled_client_is_cut_off(self):
        for name, data in [("header", b"GET /health HTTP/1.1\r\nHost: x\r\n"),
                           ("body", b"POST /v1/phone HTTP/1.1\r\nContent-Length: 10\r\n\r\n1")]:
            with self.subTest(name):
                started = time.monotonic()
                self.assertEqual(self.server.raw(data), b"")  # closed, never answered
                self.assertLess(time.monotonic() - started, 4)

    def test_an_idle_connection_is_closed(self):
        with socket.create_connection(("127.0.0.1", self.server.port), timeout=5) as client:
            started = time.monotonic()
            self.assertEqual(client.recv(1), b"")
            self.assertLess(time.monotonic() - started, 4)

    def test_the_server_answers_after_all_of_this(self):
        self.test_requests_the_service_refuses()
        self.test_malformed_http_is_a_400_and_the_connection_closes()
        self.assertEqual(self.server.request("GET", "/health")[0], 200)


class Limits(unittest.TestCase):
    def test_connections_past_the_limit_get_503(self):
        with Server("--max-connections=2") as server:
            held = [socket.create_connection(("127.0.0.1", server.port)) for _ in range(2)]
            time.sleep(0.2)
            answer = server.raw(b"GET /health HTTP/1.1\r\nHost: x\r\n\r\n")
            self.assertEqual(status_of(answer), 503)
            for client in held:
                client.close()
            time.sleep(0.2)
            self.assertEqual(server.request("GET", "/health")[0], 200)

    def test_the_default_listens_on_loopback_only(self):
        output = subprocess.run([SERVE, "--help"], capture_output=True, text=True).stdout
        self.assertIn("default 127.0.0.1:8086", output)

    def test_usage_errors_exit_2(self):
        for arguments in [["--threads=0"], ["--listen=nowhere"], ["extra"], ["--bogus=1"]]:
            with self.subTest(arguments):
                result = subprocess.run([SERVE, *arguments], capture_output=True, timeout=10)
                self.assertEqual(result.returncode, 2)


def hammer(server, stop, failures, counts):
    """GET and POST requests on a kept-alive connection until `stop` is set."""
    connection = server.connect()
    while not stop.is_set():
        try:
            connection.request("GET", "/v1/phone?q=13800138000")
            response = connection.getresponse()
            body = response.read()
            if response.status != 200 or b'"found"' not in body:
                failures.append(response.status)
            counts.append(1)
        except (OSError, http.client.HTTPException) as error:
            failures.append(repr(error))
            connection.close()
            connection = server.connect()
    connection.close()


class Reload(unittest.TestCase):
    def test_reload_under_requests_fails_none(self):
        with tempfile.NamedTemporaryFile("w", suffix=".tsv") as overlay:
            overlay.write("kind\tkey\tprovince\tcity\tarea_code\tcarrier\tnote\n")
            overlay.flush()
            with Server("--threads=2", f"--overlay={overlay.name}") as server:
                stop, failures, counts = threading.Event(), [], []
                workers = [threading.Thread(target=hammer, args=(server, stop, failures, counts))
                           for _ in range(4)]
                for worker in workers:
                    worker.start()
                for _ in range(3):
                    server.process.send_signal(signal.SIGHUP)
                    time.sleep(0.1)
                    status, _, body = server.request("POST", "/admin/reload")
                    self.assertEqual(status, 200, body)
                stop.set()
                for worker in workers:
                    worker.join()
                self.assertEqual(failures, [])
                self.assertGreater(len(counts), 0)
                metrics = server.request("GET", "/metrics")[2].decode()
                self.assertIn('quenlo_serve_reloads_total{result="ok"} 6', metrics)

    def test_reload_applies_the_overlay_and_a_bad_one_keeps_the_tables_in_use(self):
        folder = tempfile.TemporaryDirectory()
        path = os.path.join(folder.name, "overlay.tsv")

        def write_overlay(*lines):
            with open(path, "w", encoding="utf-8") as overlay:
                overlay.write("kind\tkey\tprovince\tcity\tarea_code\tcarrier\tnote\n")
                overlay.writelines(line + "\n" for line in lines)

        def city_of_17001230000(server):
            status, headers, body = server.request("GET", "/v1/phone?q=17001230000")
            self.assertEqual(status, 200)
            return json.loads(body)["records"][0]["city"], headers["Quenlo-Data-Version"]

        write_overlay("mobile\t1700123\t广东省\t深圳市\t0755\t联通\tours")
        with Server(f"--overlay={path}") as server:
            self.assertEqual(city_of_17001230000(server)[0], "深圳市")
            write_overlay("mobile\t1700123\t广东省\t广州市\t020\t联通\tours")
            self.assertEqual(server.request("POST", "/admin/reload")[0], 200)
            city, version = city_of_17001230000(server)
            self.assertEqual(city, "广州市")
            for bad in [lambda: write_overlay("fixed\t1700123\t\t\t\t\t"), lambda: os.remove(path)]:
                bad()
                status, _, body = server.request("POST", "/admin/reload")
                self.assertEqual((status, json.loads(body)["error"]), (500, "reload_failed"))
            server.process.send_signal(signal.SIGHUP)
            time.sleep(0.3)
            self.assertEqual(city_of_17001230000(server), ("广州市", version))
            metrics = server.request("GET", "/metrics")[2].decode()
            self.assertIn('quenlo_serve_reloads_total{result="failed"} 3', metrics)
            self.assertEqual(server.log_text().count("reload failed"), 3)
        folder.cleanup()


class Shutdown(unittest.TestCase):
    def test_sigterm_finishes_the_requests_in_flight_and_exits_0(self):
        with Server("--threads=2") as server:
            batch = b"13800138000\n" * 100_000
            results = []

            def post():
                results.append(server.request("POST", "/v1/phone", batch)[0])

            posts = [threading.Thread(target=post) for _ in range(3)]
            idle = server.connect()
            idle.connect()
            for thread in posts:
                thread.start()
            time.sleep(0.05)
            self.assertEqual(server.stop(), 0)
            for thread in posts:
                thread.join()
            self.assertEqual(results, [200] * 3)
            idle.close()
            with self.assertRaises(OSError):
                socket.create_connection(("127.0.0.1", server.port), timeout=2).close()


class Privacy(unittest.TestCase):
    def test_the_log_never_holds_query_text(self):
        with Server() as server:
            secret = "11010519491231002X"
            for mode in ["phone", "idcard", "nomode"]:
                server.request("GET", f"/v1/{mode}?q={secret}")
                server.request("GET", f"/v1/{mode}?q={secret}%")
                server.request("POST", f"/v1/{mode}", (secret + "\n\xff").encode("latin-1"))
            server.request("GET", f"/{secret}")
            server.raw(f"GET /{secret} HTTP/9\r\n\r\n".encode())
            server.stop()
            log = server.log_text()
            self.assertIn("400", log)
            self.assertNotIn(secret, log)
            self.assertNotIn(secret[:6], log)


if __name__ == "__main__":
    SERVE, FIND = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
