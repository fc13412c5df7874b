import { Component, output, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideRouter, Router } from '@angular/router';
import { RouterTestingHarness } from '@angular/router/testing';

import { AuthenticationService } from '../authentication.service';
import { LoginViewState } from '../user';
import { LoginComponent } from './login.component';
import { LoginFormComponent } from './login-form.component';

@Component({ selector: 'app-login-form', template: '' })
class FormStub {
  readonly success = output<void>();
}

// The flow state of AuthenticationService, without the pool behind it.
function flowState() {
  const viewState = signal<LoginViewState>('login');
  const pendingUsername = signal('');
  return {
    viewState,
    pendingUsername,
    initialize: vi.fn(() => Promise.resolve()),
    changeViewState: (view: LoginViewState) => viewState.set(view),
    resetLoginFlow: () => {
      viewState.set('login');
      pendingUsername.set('');
    },
  };
}

async function openAt(url: string, flow = flowState()) {
  TestBed.configureTestingModule({
    providers: [
      provideRouter([
        { path: 'login', component: LoginComponent },
        { path: 'list', component: FormStub },
      ]),
      { provide: AuthenticationService, useValue: flow },
    ],
  });
  TestBed.overrideComponent(LoginComponent, { remove: { imports: [LoginFormComponent] }, add: { imports: [FormStub] } });
  const harness = await RouterTestingHarness.create(url);
  await harness.fixture.whenStable();
  return { harness, flow, router: TestBed.inject(Router) };
}

describe('LoginComponent', () => {
  it('opens the view the URL names and starts the sign-in state', async () => {
    const { flow, router } = await openAt('/login?view=signup&lang=de');
    expect(flow.viewState()).toBe('signup');
    expect(flow.initialize).toHaveBeenCalledTimes(1);
    expect(router.url).toBe('/login?view=signup&lang=de');
  });

  it('starts over at the login view, without the parameter, when a continuing view lacks its user name', async () => {
    const flow = flowState();
    flow.pendingUsername.set('');
    flow.viewState.set('verify');
    const { router } = await openAt('/login?view=verify', flow);
    expect(flow.viewState()).toBe('login');
    expect(router.url).toBe('/login');
  });

  it('writes each new view into the URL, keeping the other parameters, and removes it for login', async () => {
    const { harness, flow, router } = await openAt('/login?lang=de');
    flow.pendingUsername.set('anna');
    flow.viewState.set('verify');
    await harness.fixture.whenStable();
    expect(router.url).toBe('/login?lang=de&view=verify');
    expect(flow.viewState()).toBe('verify');

    flow.viewState.set('login');
    await harness.fixture.whenStable();
    expect(router.url).toBe('/login?lang=de');
  });

  it('goes to the start page after a sign-in', async () => {
    const { harness, router } = await openAt('/login');
    harness.routeDebugElement?.query((element) => element.name === 'app-login-form').triggerEventHandler('success');
    await harness.fixture.whenStable();
    expect(router.url).toBe('/list');
  });
});
