import { DialogRef } from '@angular/cdk/dialog';
import { Component, output } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { AuthenticationService } from '../authentication.service';
import { LoginFormComponent } from './login-form.component';
import { LoginModalComponent } from './login-modal.component';

@Component({ selector: 'app-login-form', template: '' })
class FormStub {
  readonly success = output<void>();
}

async function openModal() {
  const dialogRef = { close: vi.fn() };
  const auth = { resetLoginFlow: vi.fn() };
  TestBed.configureTestingModule({
    providers: [
      { provide: DialogRef, useValue: dialogRef },
      { provide: AuthenticationService, useValue: auth },
    ],
  });
  TestBed.overrideComponent(LoginModalComponent, {
    remove: { imports: [LoginFormComponent] },
    add: { imports: [FormStub] },
  });
  const fixture = TestBed.createComponent(LoginModalComponent);
  await fixture.whenStable();
  return { fixture, dialogRef, auth, element: fixture.nativeElement as HTMLElement };
}

describe('LoginModalComponent', () => {
  it('starts the flow over when it opens', async () => {
    const { auth } = await openModal();
    expect(auth.resetLoginFlow).toHaveBeenCalledTimes(1);
  });

  it('closes with false from its close button, which Tab does not reach', async () => {
    const { element, dialogRef } = await openModal();
    const close = element.querySelector<HTMLButtonElement>('qor-icon-button.close button')!;
    expect(close.tabIndex).toBe(-1);
    close.click();
    expect(dialogRef.close).toHaveBeenCalledWith(false);
  });

  it('closes with true once the user has signed in', async () => {
    const { fixture, dialogRef } = await openModal();
    fixture.debugElement.query((element) => element.name === 'app-login-form').triggerEventHandler('success');
    expect(dialogRef.close).toHaveBeenCalledWith(true);
  });
});
