import { replicationFetch, USER_ID_OVERRIDE_HEADER } from './replication-fetch';
import { localUserDbName, remoteUserDbName } from './user-db-names';

describe('the user database names', () => {
  it.each([
    ['ab', 'userdb-6162'],
    ['a-1', 'userdb-612d31'],
    ['Ö\n', 'userdb-d6a'],
    ['€😀', 'userdb-20acd83dde00'],
  ])('writes the id %j on the server as %s', (id, remote) => {
    expect(remoteUserDbName(id)).toBe(remote);
  });

  it('keeps the id as it is in the local name', () => {
    expect(localUserDbName('a-1')).toBe('userdb-a-1');
  });
});

describe('replication requests', () => {
  const sent = vi.fn((_url: string, _init?: RequestInit) => Promise.resolve(new Response('{}')));
  let override: string | undefined;
  let tokens = 0;
  const request = replicationFetch(
    { accessToken: () => Promise.resolve(`token-${++tokens}`), userIdOverride: () => override },
    sent,
  );

  beforeEach(() => {
    sent.mockClear();
    override = undefined;
  });

  async function sentRequest(url: string, init?: RequestInit) {
    await request(url, init);
    const [address, options] = sent.mock.lastCall!;
    return { address, headers: new Headers(options?.headers), options };
  }

  it.each([
    ['http://db.test/userdb-6162/', 'http://db.test/userdb-6162/?ngsw-bypass=true'],
    ['http://db.test/userdb-6162/_changes?since=0', 'http://db.test/userdb-6162/_changes?since=0&ngsw-bypass=true'],
  ])('lets %s pass an offline cache', async (url, expected) => {
    expect((await sentRequest(url)).address).toBe(expected);
  });

  it('carries a fresh bearer token each time and keeps the given headers and body', async () => {
    const first = await sentRequest('http://db.test/x', {
      method: 'POST',
      body: '{"docs":[]}',
      headers: new Headers({ 'Content-Type': 'application/json' }),
    });
    expect(first.headers.get('Authorization')).toBe(`Bearer token-${tokens}`);
    expect(first.headers.get('Content-Type')).toBe('application/json');
    expect(first.options).toMatchObject({ method: 'POST', body: '{"docs":[]}' });
    const second = await sentRequest('http://db.test/x');
    expect(second.headers.get('Authorization')).toBe(`Bearer token-${tokens}`);
    expect(first.headers.get('Authorization')).not.toBe(second.headers.get('Authorization'));
  });

  it('names the user an administrator acts for, only while that lasts', async () => {
    expect((await sentRequest('http://db.test/x')).headers.has(USER_ID_OVERRIDE_HEADER)).toBe(false);
    override = 'acted-for';
    expect((await sentRequest('http://db.test/x')).headers.get(USER_ID_OVERRIDE_HEADER)).toBe('acted-for');
  });

  it('sends nothing without a token', async () => {
    const refused = replicationFetch(
      { accessToken: () => Promise.reject(new Error('Not logged in')), userIdOverride: () => undefined },
      sent,
    );
    await expect(refused('http://db.test/x')).rejects.toThrow('Not logged in');
    expect(sent).not.toHaveBeenCalled();
  });
});
