#!/usr/bin/env python3
"""The measurements of serve-bench.sh, on a quenlo-serve and an nginx it has started."""
import argparse
import http.client
import os
import random
import re
import signal
import statistics
import subprocess
import threading
import time
from urllib.parse import urlparse

TICKS = os.sysconf("SC_CLK_TCK")
PHONE_PATH = "/v1/phone?q=13800138000"


def process_tree(pid):
    """The process and its children (nginx's workers)."""
    pids = [pid]
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/children") as handle:
            pids += [int(child) for child in handle.read().split()]
    return pids


def cpu_seconds(pid):
    total = 0
    for member in process_tree(pid):
        with open(f"/proc/{member}/stat") as handle:
            fields = handle.read().rsplit(")", 1)[1].split()
        total += int(fields[11]) + int(fields[12])  # utime, stime
    return total / TICKS


def rss_kib(pid, field="VmRSS"):
    with open(f"/proc/{pid}/status") as handle:
        return int(re.search(rf"^{field}:\s+(\d+)", handle.read(), re.M).group(1))


def run_wrk(url, connections, seconds, script=None, env=None):
    command = ["wrk", "-t2", f"-c{connections}", f"-d{seconds}s", "--latency", "--timeout", "5s"]
    if script:
        command += ["-s", script]
    output = subprocess.run(command + [url], capture_output=True, text=True,
                            env={**os.environ, **(env or {})}).stdout
    result = {"requests_per_s": float(re.search(r"Requests/sec:\s+([\d.]+)", output).group(1)),
              "p99": re.search(r"99%\s+(\S+)", output).group(1),
              "failed": 0}
    if errors := re.search(r"Socket errors: connect (\d+), read (\d+), write (\d+), timeout (\d+)",
                           output):
        result["failed"] += sum(int(count) for count in errors.groups())
    if non_2xx := re.search(r"Non-2xx or 3xx responses: (\d+)", output):
        result["failed"] += int(non_2xx.group(1))
    return result


def measured(pid, load):
    """The load's result with the server's CPU seconds and its peak RSS while it ran."""
    cpu_before, wall_before = cpu_seconds(pid), time.monotonic()
    peak, done = [rss_kib(pid)], threading.Event()

    def sample():
        while not done.wait(0.2):
            peak.append(rss_kib(pid))

    sampler = threading.Thread(target=sample)
    sampler.start()
    result = load()
    done.set()
    sampler.join()
    result["server_cpu_s"] = cpu_seconds(pid) - cpu_before
    result["wall_s"] = time.monotonic() - wall_before
    result["rss_peak_kib"] = max(peak)
    return result


def fresh_client_times(url, count=20):
    """Seconds for a new connection to get its answer, `count` times."""
    address = urlparse(url)
    times = []
    for _ in range(count):
        started = time.monotonic()
        connection = http.client.HTTPConnection(address.hostname, address.port, timeout=10)
        connection.request("GET", PHONE_PATH)
        response = connection.getresponse()
        response.read()
        connection.close()
        times.append(time.monotonic() - started)
        time.sleep(0.1)
    return times


def post_request(url, path, body=b""):
    address = urlparse(url)
    connection = http.client.HTTPConnection(address.hostname, address.port, timeout=10)
    connection.request("POST", path, body=body)
    status = connection.getresponse().status
    connection.close()
    return status


def write_scripts(work):
    rng = random.Random(2025)
    numbers = "".join(f"{rng.randint(1300000, 1999999)}{rng.randint(0, 9999):04d}\n"
                      for _ in range(10_000))
    body = os.path.join(work, "numbers-10000.txt")
    with open(body, "w") as handle:
        handle.write(numbers)
    script = os.path.join(work, "post.lua")
    with open(script, "w") as handle:
        handle.write('wrk.method = "POST"\n'
                     'local file = io.open(os.getenv("BODY_FILE"), "rb")\n'
                     'wrk.body = file:read("*a")\nfile:close()\n')
    return script, body


def main():
    parser = argparse.ArgumentParser()
    for option in ["--serve-pid", "--nginx-pid", "--seconds", "--rounds"]:
        parser.add_argument(option, type=int, required=True)
    for option in ["--serve-url", "--nginx-url", "--work"]:
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    serve, nginx, seconds = args.serve_pid, args.nginx_pid, args.seconds
    post_script, post_body = write_scripts(args.work)
    print(f"quenlo-serve RSS at rest: {rss_kib(serve)} KiB")

    for round_number in range(1, args.rounds + 1):
        print(f"== round {round_number}: GET, keep-alive, 64 connections, {seconds} s each")
        runs = [("nginx static 200-byte JSON", nginx, args.nginx_url + "/phone.json"),
                ("quenlo-serve GET /v1/phone", serve, args.serve_url + PHONE_PATH)]
        if round_number % 2 == 0:
            runs.reverse()
        results = {}
        for name, pid, url in runs:
            results[name] = measured(pid, lambda url=url: run_wrk(url, 64, seconds))
            r = results[name]
            print(f"  {name}: {r['requests_per_s']:,.0f} requests/s, p99 {r['p99']}, "
                  f"{r['failed']} failed; server CPU {r['server_cpu_s']:.2f} s "
                  f"in {r['wall_s']:.2f} s wall, peak RSS {r['rss_peak_kib']} KiB")
        ratio = (results["quenlo-serve GET /v1/phone"]["requests_per_s"] /
                 results["nginx static 200-byte JSON"]["requests_per_s"])
        print(f"  quenlo-serve / nginx: {ratio:.0%}")

        print(f"== round {round_number}: POST /v1/phone, 10,000 numbers a request, "
              f"4 connections, {seconds} s")
        r = measured(serve, lambda: run_wrk(args.serve_url + "/v1/phone", 4, seconds,
                                            post_script, {"BODY_FILE": post_body}))
        print(f"  {r['requests_per_s'] * 10_000:,.0f} numbers/s ({r['requests_per_s']:.1f} "
              f"requests/s), p99 {r['p99']}, {r['failed']} failed; server CPU "
              f"{r['server_cpu_s']:.2f} s in {r['wall_s']:.2f} s wall, peak RSS "
              f"{r['rss_peak_kib']} KiB")

        print(f"== round {round_number}: a fresh client while 256 keep-alive connections are busy")
        load = threading.Thread(target=run_wrk, args=(args.serve_url + PHONE_PATH, 256, seconds))
        load.start()
        time.sleep(1.5)
        times = fresh_client_times(args.serve_url)
        load.join()
        print(f"  answered in median {statistics.median(times) * 1000:.1f} ms, "
              f"max {max(times) * 1000:.1f} ms over {len(times)} fresh connections")

        print(f"== round {round_number}: reloads under full load (64 connections, {seconds} s)")
        reloads, stop = [], threading.Event()

        def reload_loop():
            while not stop.wait(0.25):
                os.kill(serve, signal.SIGHUP)
                reloads.append(200)
                if stop.wait(0.25):
                    break
                reloads.append(post_request(args.serve_url, "/admin/reload"))

        reloader = threading.Thread(target=reload_loop)
        reloader.start()
        r = run_wrk(args.serve_url + PHONE_PATH, 64, seconds)
        stop.set()
        reloader.join()
        print(f"  {len(reloads)} reloads ({sum(s != 200 for s in reloads)} refused), "
              f"{r['requests_per_s']:,.0f} requests/s, {r['failed']} failed requests")

    print(f"quenlo-serve RSS at rest after the load: {rss_kib(serve)} KiB, "
          f"peak {rss_kib(serve, 'VmHWM')} KiB")


if __name__ == "__main__":
    main()
