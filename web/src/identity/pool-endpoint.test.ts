import { checkedPoolEndpoint } from './pool-endpoint';

describe('checkedPoolEndpoint', () => {
  it.each([
    'https://cognito-idp.eu-central-1.amazonaws.com/',
    'http://127.0.0.1:4710/',
    'http://127.8.9.10/',
    'http://localhost:4710/',
    'http://[::1]:4710/',
  ])('takes %s', (endpoint) => {
    expect(checkedPoolEndpoint(endpoint)).toBe(endpoint);
  });

  it('leaves the choice to the pool client when no address is set', () => {
    expect(checkedPoolEndpoint(undefined)).toBeUndefined();
  });

  it.each([
    ['plain HTTP to another machine', 'http://pool.example.org/', 'must use HTTPS, or HTTP on a loopback address'],
    ['a name that only starts like a loopback address', 'http://127.0.0.1.example.org/', 'must use HTTPS'],
    ['another scheme', 'ftp://127.0.0.1/', 'must use HTTPS'],
    ['no URL', '127.0.0.1:4710', 'is no valid URL'],
  ])('refuses %s', (_case, endpoint, reason) => {
    expect(() => checkedPoolEndpoint(endpoint)).toThrow(reason);
  });
});
