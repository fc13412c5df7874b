import { HttpTestingController } from '@angular/common/http/testing';
import { TestBed } from '@angular/core/testing';
import { firstValueFrom, lastValueFrom } from 'rxjs';

import {
  provideDataForTests,
  signInForTests,
  silenceConsole,
  TEST_BACKEND_URL,
} from '../../data/testing/data-test-providers';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { ResultPageService } from './result-page.service';

const pageUrl = (userId: string) => `${TEST_BACKEND_URL}/table_soccer/user/${userId}/result/page`;
const PAGE = { _id: 'p1', slug: 'anna-cups', userId: 'u1', name: "Anna's cups", themes: { dark: { headerImage: 'x' } } };

let service: ResultPageService;
let backend: HttpTestingController;
let toasts: { toast: ReturnType<typeof vi.fn>; errToast: ReturnType<typeof vi.fn> };

beforeEach(() => {
  silenceConsole();
  toasts = { toast: vi.fn(), errToast: vi.fn() };
  TestBed.configureTestingModule({ providers: [...provideDataForTests(), { provide: ToastService, useValue: toasts }] });
  service = TestBed.inject(ResultPageService);
  backend = TestBed.inject(HttpTestingController);
});

afterEach(() => {
  backend.verify();
  TestBed.resetTestingModule();
  vi.restoreAllMocks();
});

describe('ResultPageService', () => {
  it('fetches the page of a signed-in user with identity, and signing out resets it', () => {
    signInForTests({ _id: 'u1' });
    const request = backend.expectOne(pageUrl('u1'));
    expect(request.request.headers.get('auth')).toBe('true');
    request.flush(PAGE);
    expect(service.state()).toEqual({ loaded: true, ...PAGE });
    expect(service.slug).toBe('anna-cups');

    signInForTests(undefined);
    expect(service.state()).toMatchObject({ loaded: false, slug: '', _id: '', themes: {} });
  });

  it.each([
    ['an HTTP 404', { message: 'none' }, { status: 404, statusText: 'Not Found' }],
    ['a 404 in the body', { error: { status: 404, message: 'none' } }, { status: 400, statusText: 'Bad Request' }],
  ])('after %s the page is known not to exist', (_, body, answer) => {
    signInForTests({ _id: 'u1' });
    backend.expectOne(pageUrl('u1')).flush(body, answer);
    expect(service.state()).toMatchObject({ loaded: true, _id: '' });
  });

  it('another failure leaves the page unknown', () => {
    signInForTests({ _id: 'u1' });
    backend.expectOne(pageUrl('u1')).flush({}, { status: 500, statusText: 'Internal Server Error' });
    expect(service.state().loaded).toBe(false);
  });

  it('a user change cancels the fetch for the previous user', () => {
    signInForTests({ _id: 'u1' });
    const stale = backend.expectOne(pageUrl('u1'));
    signInForTests({ _id: 'u2' });
    expect(stale.cancelled).toBe(true);
    backend.expectOne(pageUrl('u2')).flush({ ...PAGE, userId: 'u2', slug: 'second' });
    expect(service.state()).toMatchObject({ loaded: true, userId: 'u2', slug: 'second' });
  });

  it.each([
    ['create', () => service.create('slug', 'Name')],
    ['update', () => service.update('Name')],
    ['uploadHeaderImage', () => service.uploadHeaderImage(new Blob(['x']), 'dark')],
    ['deleteHeaderImage', () => service.deleteHeaderImage('dark')],
  ])('%s while signed out emits false, sends nothing and shows no toast', async (_, call) => {
    expect(await firstValueFrom(call())).toBe(false);
    expect(toasts.toast).not.toHaveBeenCalled();
    expect(toasts.errToast).not.toHaveBeenCalled();
  });

  it('create sends slug and name, merges the answer and shows the success toast', async () => {
    signInForTests({ _id: 'u1' });
    backend.expectOne(pageUrl('u1')).flush({ message: 'none' }, { status: 404, statusText: 'Not Found' });
    const done = lastValueFrom(service.create('anna-cups', "Anna's cups"));
    const request = backend.expectOne({ method: 'POST', url: pageUrl('u1') });
    expect(request.request.body).toEqual({ slug: 'anna-cups', name: "Anna's cups" });
    request.flush(PAGE);
    expect(await done).toBe(true);
    expect(service.state()).toEqual({ loaded: true, ...PAGE });
    expect(toasts.toast).toHaveBeenCalledWith('MESSAGE-CREATE_RESULT_PAGE_SUCCESS');
  });

  it('a failed update shows the error toast and fails the caller with the same error', async () => {
    signInForTests({ _id: 'u1' });
    backend.expectOne(pageUrl('u1')).flush(PAGE);
    const done = lastValueFrom(service.update('New'));
    backend
      .expectOne({ method: 'PUT', url: pageUrl('u1') })
      .flush({ error: { status: 400, message: 'bad name' } }, { status: 400, statusText: 'Bad Request' });
    await expect(done).rejects.toMatchObject({ status: 400 });
    expect(toasts.errToast).toHaveBeenCalledWith('MESSAGE-UPDATE_RESULT_PAGE_ERROR');
    expect(service.state().name).toBe("Anna's cups");
  });

  it('the header image goes as the form part "file" of its theme', async () => {
    signInForTests({ _id: 'u1' });
    backend.expectOne(pageUrl('u1')).flush(PAGE);
    const done = lastValueFrom(service.uploadHeaderImage(new Blob(['png']), 'light'));
    const request = backend.expectOne({ method: 'POST', url: `${pageUrl('u1')}/theme/light/image` });
    expect((request.request.body as FormData).get('file')).toBeInstanceOf(Blob);
    request.flush({ themes: { light: { headerImage: 'y' } } });
    expect(await done).toBe(true);
    expect(service.state()).toMatchObject({ slug: 'anna-cups', themes: { light: { headerImage: 'y' } } });
  });
});
