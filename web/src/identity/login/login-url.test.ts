import { urlViewOf, viewFromUrl } from './login-url';

describe('the view in the URL', () => {
  it.each([
    ['signup', '', 'signup'],
    ['forgot', '', 'forgot'],
    ['login', '', 'login'],
    ['verify', 'anna', 'verify'],
    ['confirm', 'anna', 'confirm'],
    ['newPassword', 'anna', 'newPassword'],
    ['verify', '', undefined],
    ['confirm', '', undefined],
    ['newPassword', '', undefined],
    [null, 'anna', undefined],
    ['settings', 'anna', undefined],
  ])('view=%s with the pending user name %j opens %s', (view, pendingUsername, expected) => {
    expect(viewFromUrl(view, pendingUsername)).toBe(expected);
  });

  it('leaves the parameter out for the login view only', () => {
    expect(urlViewOf('login')).toBeNull();
    expect(urlViewOf('newPassword')).toBe('newPassword');
  });
});
