import { addressWithoutQuery, scrubText, scrubValue } from './report-scrubbing';

const JWT = 'eyJhbGciOiJSUzI1NiJ9.eyJzdWIiOiJhbm5hIn0.c2lnbmF0dXJlLXBhcnQ';

describe('report scrubbing', () => {
  it.each([
    ['a signed token anywhere', `Bearer ${JWT} sent`, 'Bearer [***] sent'],
    ['a secret JSON member', '{"user":"ann","apiToken":"qor_abc","n":1}', '{"user":"ann","apiToken":"[***]","n":1}'],
    ['an escaped quote in the value', '{"newPassword":"a\\"b"}', '{"newPassword":"[***]"}'],
    ['a number or flag value', '{"secretCount":3,"AUTHORIZATION":true}', '{"secretCount":"[***]","AUTHORIZATION":"[***]"}'],
    ['a query parameter', 'GET /x?code=1&access_token=abc#f', 'GET /x?code=1&access_token=[***]#f'],
    ['nothing secret', 'Saved transaction 3 of {"name":"Cup"}', 'Saved transaction 3 of {"name":"Cup"}'],
    ['a text that only looks like a start', 'eyJ alone.', 'eyJ alone.'],
  ])('a text: %s', (_, text, expected) => {
    expect(scrubText(text)).toBe(expected);
  });

  it('a value: secret members at any depth hold the mask, texts are scrubbed, the rest is kept', () => {
    const value = {
      user: { username: 'ann', webhookSecret: 's', groups: ['pro'] },
      settings: [{ Password: 'p', note: `token ${JWT}` }],
      count: 2,
      empty: null,
    };
    expect(scrubValue(value)).toEqual({
      user: { username: 'ann', webhookSecret: '[***]', groups: ['pro'] },
      settings: [{ Password: '[***]', note: 'token [***]' }],
      count: 2,
      empty: null,
    });
    expect(value.user.webhookSecret).toBe('s');
  });

  it.each([
    ['http://127.0.0.1:4200/qor:abc/entries?code=123#token', 'http://127.0.0.1:4200/qor:abc/entries'],
    ['http://127.0.0.1:4200/', 'http://127.0.0.1:4200/'],
    ['qor://localhost/#/x', 'qor://localhost/'],
  ])('the address %s loses query and fragment', (address, expected) => {
    expect(addressWithoutQuery(address)).toBe(expected);
  });
});
