import { FakeSocketFactory, type FakeSocket } from '../testing/fake-socket';
import { useFakeClock } from '../testing/data-test-providers';
import { SocketIoService } from './socket-io.service';

const BASE = 'http://cloud.test/v1';

let sockets: FakeSocketFactory;
let tokens: number;
let service: SocketIoService;
let socket: FakeSocket;

function make(name = 'sync'): SocketIoService {
  service = new SocketIoService({
    baseUrl: BASE,
    name,
    auth: async () => ({ token: `token-${++tokens}` }),
    connect: sockets.connect,
  });
  socket = sockets.socket;
  return service;
}

/** The milliseconds from now at which each of the next attempts starts, each one ended by the server at once. */
async function attemptTimes(count: number, end: (socket: FakeSocket) => void): Promise<number[]> {
  const start = Date.now();
  const times: number[] = [];
  for (let attempt = 0; attempt < count; attempt++) {
    const before = socket.handshakes.length;
    await vi.advanceTimersByTimeAsync(0);
    while (socket.handshakes.length === before) await vi.advanceTimersByTimeAsync(1_000);
    times.push(Date.now() - start);
    end(socket);
  }
  return times;
}

beforeEach(() => {
  useFakeClock();
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  sockets = new FakeSocketFactory();
  tokens = 0;
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('SocketIoService', () => {
  it.each(['sync', '/sync'])('connects to the base address followed by the namespace %s, only when opened', (name) => {
    make(name);
    expect(socket.url).toBe(`${BASE}/sync`);
    expect(socket.active).toBe(false);
  });

  it('asks for the handshake payload at every attempt and reports connections', async () => {
    make();
    const seen: boolean[] = [];
    service.connection$.subscribe((connected) => seen.push(connected));
    const opened = service.open();
    await vi.advanceTimersByTimeAsync(0);
    socket.accept();
    expect(await opened).toBe(true);
    expect(service.connected).toBe(true);
    socket.drop();
    socket.connect();
    await vi.advanceTimersByTimeAsync(0);
    socket.accept();
    expect(socket.handshakes).toEqual([{ token: 'token-1' }, { token: 'token-2' }]);
    expect(seen).toEqual([true, false, true]);
  });

  it('fails the opening at a failed first attempt and leaves the retries to the client while it keeps trying', async () => {
    make();
    const opened = service.open();
    await vi.advanceTimersByTimeAsync(0);
    socket.unreachable('xhr poll error');
    await expect(opened).rejects.toThrow('xhr poll error');
    await vi.advanceTimersByTimeAsync(120_000);
    expect(socket.handshakes).toHaveLength(1);
  });

  it.each([
    ['ends every connection at once', (ended: FakeSocket) => (ended.accept(), ended.serverDisconnect())],
    ['refuses every attempt', (ended: FakeSocket) => ended.refuse()],
  ])('tries again after 5 s, doubling to 60 s, when the server %s', async (_, end) => {
    make();
    void service.open().catch(() => undefined);
    expect(await attemptTimes(7, end)).toEqual([0, 5_000, 15_000, 35_000, 75_000, 135_000, 195_000]);
    expect(socket.handshakes).toEqual(Array.from({ length: 7 }, (__, index) => ({ token: `token-${index + 1}` })));
  });

  it('starts again at 5 s after a connection that held for a minute', async () => {
    make();
    void service.open();
    await attemptTimes(3, (ended) => (ended.accept(), ended.serverDisconnect()));
    socket.accept();
    await vi.advanceTimersByTimeAsync(60_000);
    socket.serverDisconnect();
    expect(await attemptTimes(1, () => undefined)).toEqual([5_000]);
  });

  it('stops trying once closed, and opens again from the first wait', async () => {
    make();
    void service.open();
    await vi.advanceTimersByTimeAsync(0);
    socket.accept();
    socket.serverDisconnect();
    service.close();
    await vi.advanceTimersByTimeAsync(120_000);
    expect(socket.handshakes).toHaveLength(1);
    const opened = service.open();
    await vi.advanceTimersByTimeAsync(0);
    service.close();
    expect(await opened).toBe(false);
  });

  it('listens to an event only while subscribed', () => {
    make();
    const payloads: unknown[] = [];
    const listening = service.on('exception').subscribe((payload) => payloads.push(payload));
    socket.push('exception', 1);
    listening.unsubscribe();
    socket.push('exception', 2);
    expect(payloads).toEqual([1]);
  });
});
